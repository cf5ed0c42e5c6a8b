#pragma once

#include "assets/ResourceIds.hpp"
#include "records/PlayerName.hpp"

#include <SFML/Window/WindowHandle.hpp>

#include <string>

// The longest name the edit field takes, in UTF-16 units: the longest name stored.
constexpr int NAME_EDIT_LIMIT = static_cast<int>(MAX_NAME_UNITS);

// Results of a run of the dialog.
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

// Exchanges a control's text with a UTF-16 string member; on failure it beeps and focuses the control.
class CFSEEDataExchange
{
protected:
    bool ExchangeText(CNameDialogWindow& window, int id, std::u16string& member, bool fromControl);
};

// The dialog that congratulates the player and asks for a name for the records table.
class CEnterNameDlg : private CFSEEDataExchange
{
public:
    // Runs the dialog over the owner window: NAME_ACCEPTED, NAME_DISMISSED or NAME_DIALOG_NOT_CREATED.
    int ShowModal(sf::WindowHandle owner);

    // The name: read from the field while the dialog is open; the accepted, normalised name after it.
    std::u16string GetName();

    // The dialog's message map: the native dialog calls these.
    void OnInitDialog(CNameDialogWindow& window);
    void OnOk(CNameDialogWindow& window);
    void OnCancel(CNameDialogWindow& window);

    std::u16string m_name;      // the typed name; normalised once accepted
    std::u16string m_scoreText; // the congratulation, set by the caller

private:
    // Exchanges both texts in the dialog's order, stopping at the first failure.
    bool ExchangeTexts(CNameDialogWindow& window, bool fromControls);

    CNameDialogWindow* m_window = nullptr; // the open dialog, during a run
};

// Runs a name dialog modally: the platform's native dialog, or a scripted one in tests.
class CNameDialogRunner
{
public:
    virtual ~CNameDialogRunner() = default;
    virtual int Run(CEnterNameDlg& dialog, sf::WindowHandle owner) = 0;
};

// The platform's own dialog.
CNameDialogRunner& NativeNameDialogRunner();

// Routes every run to the given runner; null restores the native one.
void SetNameDialogRunner(CNameDialogRunner* runner);
