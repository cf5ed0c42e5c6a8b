#pragma once

#include "platform/NameDialog.hpp"
#include "platform/ResourceIds.hpp"

#include <deque>
#include <functional>
#include <map>
#include <string>

// One thing the player does in the dialog: type a name and press OK, or dismiss it.
struct NameDialogStep
{
    bool ok;
    std::u16string typed; // the field's whole text when OK is pressed
};

// Stands in for the system's name dialog: plays the steps against the dialog's own logic.
class CScriptedNameDialog : public CNameDialogRunner, private CNameDialogWindow
{
public:
    int Run(CNameDialogHandler& dialog, sf::WindowHandle owner) override;

    std::deque<NameDialogStep> steps;
    bool creatable = true;           // false: the dialog window cannot be created
    int refusingControl = 0;         // a control that refuses every text set into it
    int runs = 0;
    sf::WindowHandle owner{};
    std::map<int, std::u16string> controls; // the controls' texts as the dialog left them
    std::function<void()> whileOpen; // runs once the dialog has set itself up, before the first step
    int focused = 0;                 // the control that got the focus last

    // The handle the scripted dialog reports as its own.
    static inline const sf::WindowHandle HANDLE = sf::WindowHandle(0x5eed); // a number on X11, a pointer on Windows

private:
    bool IsOpen() override { return m_open; }
    bool SetControlText(int id, const std::u16string& text) override;
    bool GetControlText(int id, std::u16string& text) override;
    void LimitText(int id, int units) override;
    void FocusControl(int id) override { focused = id; }
    void CentreOnOwner() override {}
    void End(int result) override;
    sf::WindowHandle Handle() override { return HANDLE; }

    bool m_open = false;
    int m_result = 0;
    std::map<int, int> m_limits;
};
