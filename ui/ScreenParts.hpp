#pragma once

#include "assets/Assets.hpp"
#include "ui/Hover.hpp"
#include "ui/Picture.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Cursor.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>

// The pieces every screen is built from: a painted background, buttons painted into it, the hand and
// arrow cursors and the click that counts.

// Loads the embedded PNG picture with this number for the window, smoothed, and makes the sprite show all of
// it; false, the picture left as it was, when the picture cannot be loaded.
bool LoadBackground(CResourceSource& source, const sf::RenderTarget& window, CPicture& picture, sf::Sprite& sprite,
                    std::uint16_t number);

// Draws the hover look of a button while the pointer is over its area and the plain look otherwise;
// answers whether the pointer is over it.
bool DrawButton(sf::RenderTarget& target, const sf::Sprite& plain, const sf::Sprite& hover, const PixelRect& area,
                sf::Vector2i pointer);

// Where the pointer is now, in the screen's own coordinates, however large its window is drawn.
sf::Vector2i PointerPosition(const sf::RenderWindow& window);

// Loads the system's hand and arrow cursors.
void LoadPointerCursors(sf::Cursor& hand, sf::Cursor& arrow);

// Shows the hand while the pointer is over something that can be clicked, the arrow otherwise.
void ShowPointerCursor(sf::RenderWindow& window, bool overButton, const sf::Cursor& hand, const sf::Cursor& arrow);

// Whether the event is the release of the left mouse button, the one click the screens act on.
bool IsLeftRelease(const sf::Event* event);
