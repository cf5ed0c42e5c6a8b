#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/String.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>

// Every text of the program is UTF-16; it becomes an sf::String only to be drawn.
sf::String ToSfString(const std::u16string& text);

namespace sf
{
class Font;
class RenderTarget;
class Text;
}

// Sets the text up in the font, size and colour at the position, for a string set apart.
void SetUpText(sf::Text& text, const sf::Font& font, unsigned size, sf::Vector2f position, sf::Color colour);

// The text of the string in the font, size and colour at the position.
sf::Text MakeText(const std::u16string& string, const sf::Font& font, unsigned size, sf::Vector2f position,
                  sf::Color colour);

// Narrows the text horizontally, never widening it, so that from its position to its right edge it takes at
// most the given width; the character size stays as it is.
void FitWidth(sf::Text& text, float width);

// How many of the target's pixels a unit of its view's coordinates takes across: 1 for a window drawn at its
// own size, 2 for one drawn at 200 %.
float PixelScale(const sf::RenderTarget& target);

// Draws the text as target.draw does, but with its glyphs rendered at the target's pixel scale, so that a
// window drawn larger than its screen's coordinates shows sharp text instead of magnified text; at a pixel
// scale of 1 it is exactly target.draw.
void DrawSharpText(sf::RenderTarget& target, const sf::Text& text);
