#include "platform/MessageBoxes.hpp"

#include "platform/GameWindowInput.hpp"
#include "platform/linux/DrawnBox.hpp"
#include "platform/linux/NativeUi.hpp"

// Linux: the boxes are GTK 3's, the sounds libcanberra's, both in the native UI module. Where GTK cannot show
// a box (no module, or no display it can use), the program draws one into its window, so that every question
// can still be answered.
bool CSystemMessageBoxes::Show(sf::WindowHandle owner, const std::u16string& text, const std::u16string& caption,
                               BoxKind kind)
{
    const NativeUi* ui = OpenNativeUi();
    if (ui != nullptr && ui->start())
        return ui->showMessageBox(owner, text, caption, kind, m_gameWindow);
    return m_gameWindow != nullptr && ShowDrawnBox(*m_gameWindow, text, caption, kind);
}

void CSystemMessageBoxes::Beep(BeepKind kind)
{
    if (const NativeUi* ui = OpenNativeUi())
        ui->playSound(kind);
}
