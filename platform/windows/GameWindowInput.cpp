#include "platform/GameWindowInput.hpp"

#include <windows.h>


// The owner of a modal box is disabled while it is up, so input meant for the game window is lost, not
// queued. SFML reads USER32's queue only for windows it made itself; the program makes its own
// (ProgramWindow.cpp), so their messages are dispatched here, into SFML's handler and on to its events.
void PumpNativeUi()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void CGameWindowInput::WaitForInput(std::uint64_t milliseconds)
{
    // A close request kept from a modal window is input already. Every window of the thread, the game's and the
    // boxes', posts to the one queue; a message already in it ends the wait at once.
    if (m_closeRequested || !m_window.isOpen())
        return;
    const DWORD timeout = milliseconds >= INFINITE ? INFINITE : static_cast<DWORD>(milliseconds);
    MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}
