#pragma once

#include "platform/linux/TransientOwner.hpp"
#include "platform/NameDialog.hpp"

#include <gtk/gtk.h>

// The name dialog as a GTK 3 dialog, transient for its owner: the congratulation (control 1004), the
// prompt, the name field (control 1003) and the default button OK. It hands its initialisation, OK
// (the button, or Enter in the field) and Cancel (Esc or the close box) to the dialog's logic, which
// works the widgets back through CNameDialogWindow.
class CGtkNameDialog : public CNameDialogWindow
{
public:
    CGtkNameDialog(CNameDialogHandler& dialog, sf::WindowHandle owner);
    ~CGtkNameDialog() override;
    CGtkNameDialog(const CGtkNameDialog&) = delete;
    CGtkNameDialog& operator=(const CGtkNameDialog&) = delete;

    // Initialises and shows the dialog, then runs it until the logic ends it; answers the result it ended with.
    int Run();

    bool IsOpen() override;
    bool SetControlText(int id, const std::u16string& text) override;
    bool GetControlText(int id, std::u16string& text) override;
    void LimitText(int id, int units) override;
    void FocusControl(int id) override;
    void CentreOnOwner() override;
    void End(int result) override;
    sf::WindowHandle Handle() override;

private:
    static void OnInsertText(GtkEditable* edit, gchar* text, gint bytes, gint* position, gpointer self);
    static void OnResponse(GtkDialog* window, gint response, gpointer self);

    // The widget of a control id; null for an id the dialog has not.
    GtkWidget* Control(int id);

    CNameDialogHandler& m_dialog;
    GtkWidget* m_lblScore;  // control 1004
    GtkWidget* m_edtName;   // control 1003
    GtkWidget* m_dlgWindow; // holds the controls
    CTransientOwner m_owner;
    gulong m_insertHandler = 0;
    int m_nameLimit = 0; // UTF-16 units the name field takes; 0 until the logic sets it
    GMainLoop* m_loop;
    bool m_ended = false;
    int m_result = 0;
};

// Runs the name dialog modally over the owner window, the game window's input held back meanwhile (none when
// gameWindow is null): NAME_ACCEPTED, NAME_DISMISSED, or NAME_DIALOG_NOT_CREATED when there is no display.
int RunGtkNameDialog(CNameDialogHandler& dialog, sf::WindowHandle owner, CGameWindowInput* gameWindow);
