#include "platform/MessageBoxes.hpp"

#include "platform/linux/NativeUi.hpp"

// Linux: the boxes are GTK 3's, the sounds libcanberra's, both in the native UI module.
bool CSystemMessageBoxes::Show(sf::WindowHandle owner, const std::u16string& text, const std::u16string& caption,
                               BoxKind kind)
{
    const NativeUi* ui = OpenNativeUi();
    return ui != nullptr && ui->showMessageBox(owner, text, caption, kind, m_gameWindow);
}

void CSystemMessageBoxes::Beep(BeepKind kind)
{
    if (const NativeUi* ui = OpenNativeUi())
        ui->playSound(kind);
}
