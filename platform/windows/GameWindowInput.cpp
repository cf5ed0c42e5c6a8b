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
