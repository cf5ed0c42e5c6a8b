#pragma once

#include "platform/MessageBoxes.hpp"

// Plays the desktop's sound for the beep without waiting for it; the X bell stands in when there is
// no sound to play (no sound device, no sound theme).
void PlaySystemSound(BeepKind kind);
