#pragma once

// The game window's input around native modal windows; PollGameWindow of ui/NativeUi.hpp lives here too.

// A native modal window (a message box or the name dialog) is coming up over the game: the keys and
// buttons held now are released into it, so the game window must not take those releases as its own.
void ForgetGameWindowPresses();
