#include "assets/Assets.hpp"

#include "platform/ResourceData.hpp"
#include "platform/ResourceIds.hpp"

namespace
{
class CExecutableResources : public CResourceSource
{
public:
    bool Find(const char16_t* type, std::uint16_t number, const void*& data, std::size_t& size) override
    {
        return FindResourceData(type, number, data, size);
    }
};

bool LoadPicture(CResourceSource& source, sf::Texture& texture, const char16_t* type, std::uint16_t number)
{
    const void* data = nullptr;
    std::size_t size = 0;
    if (!source.Find(type, number, data, size))
        return false;
    return texture.loadFromMemory(data, size);
}
}

CResourceSource& ExecutableResources()
{
    static CExecutableResources resources;
    return resources;
}

bool LoadPngResource(CResourceSource& source, sf::Texture& texture, std::uint16_t number)
{
    return LoadPicture(source, texture, u"PNG", number);
}

bool LoadJpgResource(CResourceSource& source, sf::Texture& texture, std::uint16_t number)
{
    return LoadPicture(source, texture, u"JPG", number);
}

bool LoadFontResource(CResourceSource& source, sf::Font& font)
{
    const void* data = nullptr;
    std::size_t size = 0;
    if (!source.Find(u"TTF", FONT_RESOURCE, data, size))
        return false;
    return font.loadFromMemory(data, size);
}
