#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

// The native toolkit that shows the message boxes and the name dialog.

// Names the program's one render window: native modal boxes keep its input away while they are up.
void SetGameWindow(sf::RenderWindow* window);

// Answers the window named by SetGameWindow, or null.
sf::RenderWindow* GetGameWindow();

// Gives the native toolkit a moment once per frame; returns at once when it has nothing to do.
void PumpNativeUi();

// Takes the next event of the game window that the game should see: a close request made while a
// native modal box was up comes first; a key or button release whose press the window never saw is left out.
bool PollGameWindow(sf::RenderWindow& window, sf::Event& event);

