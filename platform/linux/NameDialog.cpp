#include "platform/linux/GtkNameDialog.hpp"
#include "platform/linux/GtkSession.hpp"
#include "platform/linux/ModalInput.hpp"
#include "ui/EnterNameDlg.hpp"

// Linux: the name dialog is GTK 3's, modal to the game window as the message boxes are.
namespace
{
class CGtkNameDialogRunner : public CNameDialogRunner
{
public:
    int Run(CEnterNameDlg& dialog, sf::WindowHandle owner) override
    {
        if (!StartGtk())
            return NAME_DIALOG_NOT_CREATED;
        // Outlives the dialog, so what reaches the game window while the dialog closes is dropped too.
        CModalInput modalInput;
        CGtkNameDialog window(dialog, owner);
        return window.Run();
    }
};
}

CNameDialogRunner& NativeNameDialogRunner()
{
    static CGtkNameDialogRunner runner;
    return runner;
}
