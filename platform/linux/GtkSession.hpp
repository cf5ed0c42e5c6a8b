#pragma once

// GTK is started only when the first box or sound needs it: it costs tens of milliseconds and
// megabytes that a game without boxes never pays.

// Starts GTK on the X11 backend (the game window is an X11 window) if it is not running yet;
// false when there is no display to show anything on.
bool StartGtk();

// Whether GTK has been started.
bool IsGtkStarted();

// Handles what GTK has pending now, without waiting for more.
void PumpGtk();

// Handles everything GTK has pending, e.g. the unmapping of a destroyed window, so it is gone from the screen.
void FlushGtk();
