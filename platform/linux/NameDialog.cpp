#include "platform/NameDialog.hpp"

#include "platform/linux/NativeUi.hpp"

// Linux: the name dialog is GTK 3's, in the native UI module, modal to the game window as the boxes are.
int CSystemNameDialog::Run(CNameDialogHandler& dialog, sf::WindowHandle owner)
{
    const NativeUi* ui = OpenNativeUi();
    return ui != nullptr ? ui->runNameDialog(dialog, owner, m_gameWindow) : NAME_DIALOG_NOT_CREATED;
}
