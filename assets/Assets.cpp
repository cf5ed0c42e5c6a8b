#include "assets/Assets.hpp"

#include "platform/ResourceData.hpp"

namespace
{
constexpr std::uint16_t FONT_NUMBER = 135;

bool LoadPicture(sf::Texture& texture, const char16_t* type, std::uint16_t number)
{
    const void* data = nullptr;
    std::size_t size = 0;
    if (!FindResourceData(type, number, data, size))
        return false;
    return texture.loadFromMemory(data, size);
}
}

bool LoadPngResource(sf::Texture& texture, std::uint16_t number)
{
    return LoadPicture(texture, u"PNG", number);
}

bool LoadJpgResource(sf::Texture& texture, std::uint16_t number)
{
    return LoadPicture(texture, u"JPG", number);
}

bool LoadFontResource(sf::Font& font)
{
    const void* data = nullptr;
    std::size_t size = 0;
    if (!FindResourceData(u"TTF", FONT_NUMBER, data, size))
        return false;
    return font.loadFromMemory(data, size);
}
