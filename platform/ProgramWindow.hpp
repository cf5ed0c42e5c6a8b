#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/VideoMode.hpp>

// What every newly created window of the program needs from the desktop.

// Opens the window for a screen drawn in size.width × size.height, in place of the one it shows: created
// where it stays, centred on the window it replaces (on the work area for the first one) and kept inside the
// work area, with the program's class and icon. It is drawn at the desktop's scale, or smaller where that
// does not fit the work area; its view keeps the screen's own coordinates whatever its size in pixels.
void OpenProgramWindow(sf::RenderWindow& window, const sf::VideoMode& size, const sf::String& title, sf::Uint32 style);

// The window that OpenProgramWindow opened is not shown until its first frame is drawn: call this with each
// frame drawn and not yet displayed. The first call shows the window with that frame in it; later calls do
// nothing.
void ShowDrawnWindow(sf::RenderWindow& window);

// Hides the window before OpenProgramWindow replaces it, noting where the player left it while it is still
// shown: once hidden, a window manager may put it back on the screen somewhere else.
void HideProgramWindow(sf::RenderWindow& window);

// Gives the window the program's icon in its title bar and the task bar.
void ShowProgramIcon(sf::RenderWindow& window);
