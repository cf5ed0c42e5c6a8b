/*
 * Sets up sprites in their plain and hover looks and tests points against rectangles. Rectangles
 * are multiplied by the texels per unit and the scale is divided by it, so a picture held at
 * double size covers the same area on the target.
 */
#include "ui/Hover.hpp"

namespace
{
constexpr float HOVER_SCALE = 1.05f;
// Half of what HOVER_SCALE adds; the two must change together or the hover look is no longer
// centred.
constexpr float HOVER_OFFSET = 0.025f;

sf::IntRect TextureRect(const PixelRect& area, unsigned texelsPerUnit)
{
    const int texels = static_cast<int>(texelsPerUnit);
    return sf::IntRect(area.left * texels, area.top * texels, area.width * texels, area.height * texels);
}
}

bool Contains(const PixelRect& rect, sf::Vector2i point)
{
    // With left 10 and width 20, x from 10 to 30 is inside, which is 21 positions.
    return rect.left <= point.x && point.x <= rect.left + rect.width && rect.top <= point.y &&
           point.y <= rect.top + rect.height;
}

sf::Vector2f TopLeft(const PixelRect& rect)
{
    return sf::Vector2f(static_cast<float>(rect.left), static_cast<float>(rect.top));
}

void SetUpPlainSprite(sf::Sprite& sprite, const sf::Texture& texture, const PixelRect& area, sf::Vector2f position,
                      unsigned texelsPerUnit)
{
    const float unit = 1.f / static_cast<float>(texelsPerUnit);
    // The sprite keeps only a pointer to the texture, which must outlive it and stay where it is.
    sprite.setTexture(texture);
    sprite.setTextureRect(TextureRect(area, texelsPerUnit));
    sprite.setScale(unit, unit);
    sprite.setPosition(position);
}

void SetUpHoverSprite(sf::Sprite& sprite, const sf::Texture& texture, const PixelRect& area, sf::Vector2f position,
                      unsigned texelsPerUnit)
{
    // At 2 texels per unit the scale is 0.525: an area 100 wide is drawn 105 wide and starts 2.5
    // further left.
    const float scale = HOVER_SCALE / static_cast<float>(texelsPerUnit);
    sprite.setTexture(texture);
    sprite.setTextureRect(TextureRect(area, texelsPerUnit));
    sprite.setColor(HOVER_TINT);
    sprite.setScale(scale, scale);
    sprite.setPosition(position.x - static_cast<float>(area.width) * HOVER_OFFSET,
                       position.y - static_cast<float>(area.height) * HOVER_OFFSET);
}

void SetUpButtonSprites(sf::Sprite& plain, sf::Sprite& hover, const sf::Texture& texture, const PixelRect& area,
                        unsigned texelsPerUnit)
{
    const sf::Vector2f position(static_cast<float>(area.left), static_cast<float>(area.top));
    SetUpPlainSprite(plain, texture, area, position, texelsPerUnit);
    SetUpHoverSprite(hover, texture, area, position, texelsPerUnit);
}
