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

// Whether GTK has something to handle now.
bool IsGtkPending();

// The file descriptor of GTK's connection to the display, readable when more comes in; -1 before GTK runs.
int GtkDescriptor();

// Handles everything GTK has pending, e.g. the unmapping of a destroyed window, so it is gone from the screen.
void FlushGtk();

typedef struct _GdkWindow GdkWindow;

// GDK's view of a window of another toolkit (the SFML game window), with a reference for the caller, or null.
// GDK keeps every such view in a table of its own until it sees the X window destroyed: it is told to
// watch for that, or each game window would leave its view and the pixels captured through it behind.
GdkWindow* ForeignGdkWindow(unsigned long window);
