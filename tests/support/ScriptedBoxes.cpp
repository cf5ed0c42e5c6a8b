/*
 * Show records a box before running whileOpen and picks its answer afterwards, so that hook can
 * still add the answer for its own box.
 */
#include "support/ScriptedBoxes.hpp"

bool CScriptedBoxes::Show(sf::WindowHandle owner, const std::u16string& text, const std::u16string& caption,
                          BoxKind kind)
{
    boxes.push_back({owner, text, caption, kind});
    if (whileOpen)
        whileOpen(boxes.back());
    if (answers.empty())
        return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void CScriptedBoxes::Beep(BeepKind kind)
{
    beeps.push_back(kind);
}
