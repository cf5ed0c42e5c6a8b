#include "platform/GameWindowInput.hpp"

// The owner of a modal box is disabled while it is up, so input meant for the game window is lost, not
// queued, and there is nothing to pump: SFML's own polling of the game window dispatches everything USER32
// has queued for this thread.
void PumpNativeUi()
{
}
