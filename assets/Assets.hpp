#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstddef>
#include <cstdint>

// Where the loaders find the bytes of an embedded file: the executable's own resources, or a test's stand-in.
class CResourceSource
{
public:
    virtual ~CResourceSource() = default;
    virtual bool Find(const char16_t* type, std::uint16_t number, const void*& data, std::size_t& size) = 0;
};

// The executable's own resources.
CResourceSource& ExecutableResources();

// Loads the embedded PNG picture with this number into the texture. On failure the texture is left as it was.
bool LoadPngResource(CResourceSource& source, sf::Texture& texture, std::uint16_t number);

// Loads the embedded JPEG picture with this number into the texture, decoded by TurboJPEG. On failure (no such
// picture, or bytes that do not decode cleanly) the texture is left as it was.
bool LoadJpgResource(CResourceSource& source, sf::Texture& texture, std::uint16_t number);

// Loads the embedded text font. The font reads its glyphs straight from the source's bytes, which stay
// valid for the whole run.
bool LoadFontResource(CResourceSource& source, sf::Font& font);
