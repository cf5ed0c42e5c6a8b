#pragma once

#include <SFML/System/String.hpp>

#include <string>

// Every text of the program is UTF-16; it becomes an sf::String only to be drawn.
sf::String ToSfString(const std::u16string& text);
