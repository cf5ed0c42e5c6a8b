#include "assets/Assets.hpp"

#include "platform/ResourceData.hpp"
#include "platform/ResourceIds.hpp"

#include <turbojpeg.h>

#include <memory>
#include <vector>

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

struct CDecompressorDeleter
{
    void operator()(void* decompressor) const { tjDestroy(decompressor); }
};

// TurboJPEG decodes the card sheets in about half the time of SFML's own decoder. Any complaint of the decoder
// fails the load, a warning too: a picture cut short would otherwise show as grey rows.
bool LoadJpeg(const void* data, std::size_t size, sf::Texture& texture)
{
    const std::unique_ptr<void, CDecompressorDeleter> decompressor(tjInitDecompress());
    if (!decompressor)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    const auto length = static_cast<unsigned long>(size);
    int width = 0, height = 0, subsampling = 0, colourSpace = 0;
    if (tjDecompressHeader3(decompressor.get(), bytes, length, &width, &height, &subsampling, &colourSpace) != 0)
        return false;
    // A picture larger than a texture can hold is refused before its pixels are made room for.
    const unsigned largest = sf::Texture::getMaximumSize();
    if (static_cast<unsigned>(width) > largest || static_cast<unsigned>(height) > largest)
        return false;
    // Four bytes a pixel, red first, opaque, top row first: the layout SFML's textures take.
    std::vector<sf::Uint8> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (tjDecompress2(decompressor.get(), bytes, length, pixels.data(), width, 0, height, TJPF_RGBA, 0) != 0)
        return false;
    if (!texture.create(static_cast<unsigned>(width), static_cast<unsigned>(height)))
        return false;
    texture.update(pixels.data());
    return true;
}

// Finds the embedded picture and hands its bytes to the decoder; false when there is no such picture.
template <typename Decode>
bool LoadPicture(CResourceSource& source, const char16_t* type, std::uint16_t number, Decode decode)
{
    const void* data = nullptr;
    std::size_t size = 0;
    return source.Find(type, number, data, size) && decode(data, size);
}
}

CResourceSource& ExecutableResources()
{
    static CExecutableResources resources;
    return resources;
}

bool LoadPngResource(CResourceSource& source, sf::Texture& texture, std::uint16_t number)
{
    return LoadPicture(source, u"PNG", number,
                       [&texture](const void* data, std::size_t size) { return texture.loadFromMemory(data, size); });
}

bool LoadJpgResource(CResourceSource& source, sf::Texture& texture, std::uint16_t number)
{
    return LoadPicture(source, u"JPG", number,
                       [&texture](const void* data, std::size_t size) { return LoadJpeg(data, size, texture); });
}

bool LoadFontResource(CResourceSource& source, sf::Font& font)
{
    const void* data = nullptr;
    std::size_t size = 0;
    if (!source.Find(u"TTF", FONT_RESOURCE, data, size))
        return false;
    return font.loadFromMemory(data, size);
}
