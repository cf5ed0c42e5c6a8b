#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstdint>

// Loads the embedded PNG picture with this number into the texture. On failure the texture is left as it was.
bool LoadPngResource(sf::Texture& texture, std::uint16_t number);

// Loads the embedded JPEG card sheet with this number into the texture. On failure the texture is left as it was.
bool LoadJpgResource(sf::Texture& texture, std::uint16_t number);

// Loads the embedded text font. The font reads its glyphs straight from the executable's bytes.
bool LoadFontResource(sf::Font& font);
