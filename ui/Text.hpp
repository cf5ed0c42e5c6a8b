#pragma once

#include <SFML/System/String.hpp>

#include <string>

// Every text of the program is UTF-16; it becomes an sf::String only to be drawn.
sf::String ToSfString(const std::u16string& text);

namespace sf
{
class Text;
}

// Narrows the text horizontally, never widening it, so that from its position to its right edge it takes at
// most the given width; the character size stays as it is.
void FitWidth(sf::Text& text, float width);
