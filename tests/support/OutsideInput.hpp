#pragma once

#include <SFML/Window/WindowHandle.hpp>

// Sends the window a press of the space bar the way input from outside the program comes: through a connection
// to the X server of its own, or posted from another thread on Windows. Safe to call from a thread other than
// the window's, so that a loop asleep on the window's input is woken by it.
void PressSpaceFromOutside(sf::WindowHandle window);
