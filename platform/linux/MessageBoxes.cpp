#include "platform/MessageBoxes.hpp"

#include "platform/linux/GtkMessageBox.hpp"
#include "platform/linux/SystemSounds.hpp"

// Linux: the boxes are GTK 3's, the sounds libcanberra's.
bool CSystemMessageBoxes::Show(sf::WindowHandle owner, const std::u16string& text, const std::u16string& caption,
                               BoxKind kind)
{
    return ShowGtkMessageBox(owner, text, caption, kind, m_gameWindow);
}

void CSystemMessageBoxes::Beep(BeepKind kind)
{
    PlaySystemSound(kind);
}
