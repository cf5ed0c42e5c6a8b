#pragma once

#include "platform/MessageBoxes.hpp"
#include "platform/NameDialog.hpp"
#include "platform/ResourceIds.hpp"
#include "records/PlayerName.hpp"

#include <SFML/Window/WindowHandle.hpp>

#include <string>

// The longest name the edit field takes, in UTF-16 units: the longest name stored.
constexpr int NAME_EDIT_LIMIT = static_cast<int>(MAX_NAME_UNITS);

// Exchanges a control's text with a UTF-16 string member; on failure it beeps and focuses the control.
class CFSEEDataExchange
{
protected:
    explicit CFSEEDataExchange(CMessageBoxes& boxes) : m_boxes(&boxes) {}
    bool ExchangeText(CNameDialogWindow& window, int id, std::u16string& member, bool fromControl);

    CMessageBoxes* m_boxes; // plays the beep of a failed exchange
};

// The dialog that congratulates the player and asks for a name for the records table. The runner shows it;
// the boxes warn of a refused name and beep.
class CEnterNameDlg : public CNameDialogHandler, private CFSEEDataExchange
{
public:
    CEnterNameDlg(CNameDialogRunner& runner, CMessageBoxes& boxes) : CFSEEDataExchange(boxes), m_runner(&runner) {}

    // Runs the dialog over the owner window: NAME_ACCEPTED, NAME_DISMISSED or NAME_DIALOG_NOT_CREATED.
    int ShowModal(sf::WindowHandle owner);

    // The name: read from the field while the dialog is open; the accepted, normalised name after it.
    std::u16string GetName();

    // The dialog's message map: the native dialog calls these.
    void OnInitDialog(CNameDialogWindow& window) override;
    void OnOk(CNameDialogWindow& window) override;
    void OnCancel(CNameDialogWindow& window) override;

    // The field takes no control, direction or zero-width characters, typed or pasted.
    std::u16string FieldText(const std::u16string& typed) override;

    std::u16string m_name;      // the typed name; normalised once accepted
    std::u16string m_scoreText; // the congratulation, set by the caller

private:
    // Exchanges both texts in the dialog's order, stopping at the first failure.
    bool ExchangeTexts(CNameDialogWindow& window, bool fromControls);

    CNameDialogRunner* m_runner;
    CNameDialogWindow* m_window = nullptr; // the open dialog, during a run
};
