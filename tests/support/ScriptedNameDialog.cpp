/*
 * Plays a name dialog without a window. Run prepares the controls, lets the handler set itself up,
 * and turns the script's steps into OnOk or OnCancel. The handler calls back into this object as
 * its window, and the loop ends when it calls End.
 */
#include "support/ScriptedNameDialog.hpp"

#include <gtest/gtest.h>

int CScriptedNameDialog::Run(CNameDialogHandler& dialog, sf::WindowHandle ownerWindow)
{
    ++runs;
    owner = ownerWindow;
    if (!creatable)
        return NAME_DIALOG_NOT_CREATED;

    // The controls must exist before OnInitDialog, as SetControlText refuses an id that is not in
    // the map.
    controls = {{IDC_NAME_EDIT, u""}, {IDC_SCORE_TEXT, u"Поздравляем! Ваш счёт: 00"}};
    m_open = true;
    dialog.OnInitDialog(*this);
    if (whileOpen)
        whileOpen();
    while (m_open)
    {
        // An OK the handler does not accept leaves the dialog open, so a script that runs out
        // would otherwise loop for ever.
        if (steps.empty())
        {
            ADD_FAILURE() << "the name dialog is still open and the script has no step left";
            return NAME_DISMISSED;
        }
        const NameDialogStep step = steps.front();
        steps.pop_front();
        if (!step.ok)
        {
            dialog.OnCancel(*this);
            continue;
        }
        // The field takes no more than its limit, as the real one refuses further typing.
        const auto limit = m_limits.find(IDC_NAME_EDIT);
        // With a limit of 3, typing "Ivanov" leaves "Iva".
        controls[IDC_NAME_EDIT] = limit == m_limits.end() ? step.typed : step.typed.substr(0, limit->second);
        dialog.OnOk(*this);
    }
    return m_result;
}

bool CScriptedNameDialog::SetControlText(int id, const std::u16string& text)
{
    if (id == refusingControl || controls.count(id) == 0)
        return false;
    controls[id] = text;
    return true;
}

bool CScriptedNameDialog::GetControlText(int id, std::u16string& text)
{
    if (controls.count(id) == 0)
        return false;
    text = controls[id];
    return true;
}

void CScriptedNameDialog::LimitText(int id, int units)
{
    m_limits[id] = units;
}

void CScriptedNameDialog::End(int result)
{
    m_open = false;
    m_result = result;
}
