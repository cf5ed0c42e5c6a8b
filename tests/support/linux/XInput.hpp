#pragma once

// Input made through the X server, as the player or the window manager would make it. Xlib's own
// header stays out: its macros (None, Status, ...) break SFML's headers included after it.

#include <SFML/Window/WindowHandle.hpp>

#include <gtk/gtk.h>

typedef struct _XDisplay Display;

// The X server connection GTK draws its windows through.
Display* GtkXDisplay();

// The X window of a realised GTK window.
sf::WindowHandle XidOf(GtkWidget* window);

// Gives the window the keyboard focus and presses the key (a KeySym) in it, holding the modifier key
// down meanwhile unless it is 0 (NoSymbol).
void PressKey(GtkWidget* window, unsigned long key, unsigned long modifier = 0);

// Sends the window a left-button press or release (ButtonPress or ButtonRelease) at (20, 20).
void SendButton(sf::WindowHandle window, int type);

// Sends the window a press of the key (a KeySym; the space bar unless said).
void SendKeyPress(sf::WindowHandle window, unsigned long key = 0x20);

// Sends the window what the window manager sends when the player clicks the close box.
void SendCloseRequest(sf::WindowHandle window);
