#include "platform/NameDialog.hpp"

#include "platform/linux/GtkNameDialog.hpp"
#include "platform/linux/GtkSession.hpp"
#include "platform/linux/ModalInput.hpp"

// Linux: the name dialog is GTK 3's, modal to the game window as the message boxes are.
int CSystemNameDialog::Run(CNameDialogHandler& dialog, sf::WindowHandle owner)
{
    if (!StartGtk())
        return NAME_DIALOG_NOT_CREATED;
    // Outlives the dialog, so what reaches the game window while the dialog closes is dropped too.
    CModalInput modalInput(m_gameWindow);
    CGtkNameDialog window(dialog, owner);
    return window.Run();
}
