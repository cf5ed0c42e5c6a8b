#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

// What every newly created window of the program needs from the desktop.

// Centres the window, its frame included, on the work area (the screen less panels and task bars) of the
// monitor that holds most of it; a window taller or wider than the work area starts at its top or left edge.
void PlaceWindow(sf::RenderWindow& window);

// Gives the window the program's icon in its title bar and the task bar.
void ShowProgramIcon(sf::RenderWindow& window);
