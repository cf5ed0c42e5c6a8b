/*
 * Turns the program's box and beep kinds into USER32 calls, holding the game window, when one is
 * set, in its modal state for as long as a box is up.
 */
#include "platform/MessageBoxes.hpp"

#include "platform/GameWindowInput.hpp"
#include "platform/windows/WideText.hpp"

#include <windows.h>

// Windows: the boxes and sounds are USER32's.
namespace
{
// The simple beep's sound type.
constexpr UINT SIMPLE_BEEP = 0xFFFFFFFF;

UINT BoxType(BoxKind kind)
{
    switch (kind)
    {
    case BoxKind::Error:
        return MB_ICONERROR;
    case BoxKind::Warning:
        return MB_ICONWARNING;
    case BoxKind::Information:
        return MB_ICONINFORMATION;
    case BoxKind::Question:
        return MB_ICONQUESTION | MB_OKCANCEL;
    case BoxKind::Plain:
        break;
    }
    // Plain, or a value outside the enumeration, ends here with a lone OK button and no icon.
    return MB_OK;
}
}

bool CSystemMessageBoxes::Show(sf::WindowHandle owner, const std::u16string& text, const std::u16string& caption,
                               BoxKind kind)
{
    if (m_gameWindow != nullptr)
        m_gameWindow->EnterModal();
    // The call returns once the box is closed. Cancel gives false, and so does the 0 of a box that
    // could not be created.
    const bool ok = MessageBoxW(owner, AsWide(text), AsWide(caption), BoxType(kind)) == IDOK;
    if (m_gameWindow != nullptr)
        m_gameWindow->LeaveModal();
    return ok;
}

void CSystemMessageBoxes::Beep(BeepKind kind)
{
    MessageBeep(kind == BeepKind::Error ? MB_ICONERROR : SIMPLE_BEEP);
}
