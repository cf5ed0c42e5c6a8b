#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

class CGameMode;

// What the window shows now: the last frame that was drawn into it.
sf::Image CaptureWindow(const sf::RenderWindow& window);

// A release of the given mouse button, as the window would report it.
sf::Event MouseReleased(sf::Mouse::Button button = sf::Mouse::Left, int x = 0, int y = 0);

// A press of the given mouse button.
sf::Event MousePressed(sf::Mouse::Button button = sf::Mouse::Left, int x = 0, int y = 0);

// A key press.
sf::Event KeyPressed(sf::Keyboard::Key key);

// Puts the pointer on a point of the window and waits until the window reports it there.
void MovePointer(const sf::RenderWindow& window, int x, int y);

// Draws one frame of the screen as the main loop does, with the pointer at the given point, and answers
// what the frame shows; the frame is then displayed, and the window shown if it was not yet.
sf::Image DrawFrame(CGameMode& mode, sf::RenderWindow& window, sf::Vector2i pointer);
