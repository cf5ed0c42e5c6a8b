#include "ui/EnterNameDlg.hpp"

// Interim until the GTK dialog lands: no dialog can be created, so a qualifying game stores nothing.
namespace
{
class CMissingNameDialog : public CNameDialogRunner
{
public:
    int Run(CEnterNameDlg&, sf::WindowHandle) override { return NAME_DIALOG_NOT_CREATED; }
};
}

CNameDialogRunner& NativeNameDialogRunner()
{
    static CMissingNameDialog runner;
    return runner;
}
