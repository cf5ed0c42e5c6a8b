#pragma once

#include <SFML/Window/WindowHandle.hpp>

#include <string>

class CGameWindowInput;

// Results of a run of the name dialog.
constexpr int NAME_ACCEPTED = 1;
constexpr int NAME_DISMISSED = 2;
constexpr int NAME_DIALOG_NOT_CREATED = -1;

// The native dialog window as the dialog's logic sees it.
class CNameDialogWindow
{
public:
    virtual ~CNameDialogWindow() = default;

    // Whether the dialog window still exists.
    virtual bool IsOpen() = 0;

    // Sets a control's text; false when there is no such control or it refuses the text.
    virtual bool SetControlText(int id, const std::u16string& text) = 0;

    // Reads a control's text; false when there is no such control.
    virtual bool GetControlText(int id, std::u16string& text) = 0;

    // Makes the edit field refuse typing or pasting beyond this many UTF-16 units.
    virtual void LimitText(int id, int units) = 0;

    // Gives a control the keyboard focus.
    virtual void FocusControl(int id) = 0;

    // Centres the dialog on its owner, inside the owner's screen.
    virtual void CentreOnOwner() = 0;

    // Ends the modal run with a result.
    virtual void End(int result) = 0;

    // The native handle that owns the boxes the dialog raises.
    virtual sf::WindowHandle Handle() = 0;
};

// The dialog's logic as the native dialog window calls it: its message map and the name field's filter.
class CNameDialogHandler
{
public:
    virtual ~CNameDialogHandler() = default;
    virtual void OnInitDialog(CNameDialogWindow& window) = 0;
    virtual void OnOk(CNameDialogWindow& window) = 0;
    virtual void OnCancel(CNameDialogWindow& window) = 0;

    // What the name field takes of a typed or pasted text.
    virtual std::u16string FieldText(const std::u16string& typed) = 0;
};

// Runs a name dialog modally over the owner window: NAME_ACCEPTED, NAME_DISMISSED or NAME_DIALOG_NOT_CREATED.
// The system's dialog, or a scripted one in tests.
class CNameDialogRunner
{
public:
    virtual ~CNameDialogRunner() = default;
    virtual int Run(CNameDialogHandler& dialog, sf::WindowHandle owner) = 0;
};

// The system's dialog (GTK 3 on Linux, the executable's dialog template on Windows). While it is up, the game
// window's input is held back as CGameWindowInput describes; null when there is no game window.
class CSystemNameDialog : public CNameDialogRunner
{
public:
    explicit CSystemNameDialog(CGameWindowInput* gameWindow) : m_gameWindow(gameWindow) {}

    int Run(CNameDialogHandler& dialog, sf::WindowHandle owner) override;

private:
    CGameWindowInput* m_gameWindow;
};
