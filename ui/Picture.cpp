#include "ui/Picture.hpp"

#include "platform/ResourceIds.hpp"
#include "ui/Text.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cmath>

namespace
{
// From 150 % on, the double size is drawn shrunk rather than the own size magnified: at 150 % both fall
// unevenly on the screen's pixels, and a shrunk picture keeps its edges where a magnified one blurs them.
constexpr float DOUBLE_SIZE_FROM = 1.5f;

bool LoadTexture(CResourceSource& source, PictureFormat format, std::uint16_t number, sf::Texture& texture)
{
    return format == PictureFormat::Png ? LoadPngResource(source, texture, number)
                                        : LoadJpgResource(source, texture, number);
}

bool IsWhole(float value)
{
    return std::abs(value - std::round(value)) < 1e-3f;
}
}

bool WantsDoubleSize(float pixelScale)
{
    return pixelScale >= DOUBLE_SIZE_FROM;
}

bool CPicture::Load(CResourceSource& source, PictureFormat format, std::uint16_t number,
                    const sf::RenderTarget& target, bool smooth)
{
    const float pixelScale = PixelScale(target);
    unsigned texels = 0;
    if (WantsDoubleSize(pixelScale) && LoadTexture(source, format, DoubleSizePicture(number), m_texture))
        texels = 2;
    else if (LoadTexture(source, format, number, m_texture))
        texels = 1;
    else
        return false;
    m_texelsPerUnit = texels;
    // A double size is always smoothed: at 200 % its pixels fall on the screen's one to one, and a window that
    // goes to a screen of a lower scale (Windows lets a window be dragged to another monitor) shrinks it evenly
    // rather than dropping every other pixel.
    m_texture.setSmooth(smooth || texels == 2 || !IsWhole(pixelScale / static_cast<float>(texels)));
    return true;
}

void CPicture::Release()
{
    m_texture = sf::Texture();
    m_texelsPerUnit = 1;
}

void ShowPart(sf::Sprite& sprite, const CPicture& picture, const sf::IntRect& part)
{
    SetUpPlainSprite(sprite, picture, PixelRect{part.left, part.top, part.width, part.height}, sprite.getPosition());
}

void ShowWhole(sf::Sprite& sprite, const CPicture& picture)
{
    const sf::Vector2u size = picture.Texture().getSize() / picture.TexelsPerUnit();
    ShowPart(sprite, picture, sf::IntRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y)));
}

void SetUpPlainSprite(sf::Sprite& sprite, const CPicture& picture, const PixelRect& area, sf::Vector2f position)
{
    SetUpPlainSprite(sprite, picture.Texture(), area, position, picture.TexelsPerUnit());
}

void SetUpHoverSprite(sf::Sprite& sprite, const CPicture& picture, const PixelRect& area, sf::Vector2f position)
{
    SetUpHoverSprite(sprite, picture.Texture(), area, position, picture.TexelsPerUnit());
}

void SetUpButtonSprites(sf::Sprite& plain, sf::Sprite& hover, const CPicture& picture, const PixelRect& area)
{
    SetUpButtonSprites(plain, hover, picture.Texture(), area, picture.TexelsPerUnit());
}
