#include "assets/Assets.hpp"

#include "assets/ResourceIds.hpp"
#include "platform/ResourceData.hpp"

namespace
{
CResourceSource* g_source = nullptr;

bool FindData(const char16_t* type, std::uint16_t number, const void*& data, std::size_t& size)
{
    return g_source ? g_source->Find(type, number, data, size) : FindResourceData(type, number, data, size);
}

bool LoadPicture(sf::Texture& texture, const char16_t* type, std::uint16_t number)
{
    const void* data = nullptr;
    std::size_t size = 0;
    if (!FindData(type, number, data, size))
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
    if (!FindData(u"TTF", FONT_RESOURCE, data, size))
        return false;
    return font.loadFromMemory(data, size);
}

void SetResourceSource(CResourceSource* source)
{
    g_source = source;
}
