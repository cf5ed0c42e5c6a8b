#include "ui/Hover.hpp"

namespace
{
constexpr float HOVER_SCALE = 1.05f;
constexpr float HOVER_OFFSET = 0.025f;

sf::IntRect ToIntRect(const PixelRect& area)
{
    return sf::IntRect(area.left, area.top, area.width, area.height);
}
}

bool Contains(const PixelRect& rect, sf::Vector2i point)
{
    return rect.left <= point.x && point.x <= rect.left + rect.width && rect.top <= point.y &&
           point.y <= rect.top + rect.height;
}

sf::Vector2f TopLeft(const PixelRect& rect)
{
    return sf::Vector2f(static_cast<float>(rect.left), static_cast<float>(rect.top));
}

void SetUpPlainSprite(sf::Sprite& sprite, const sf::Texture& texture, const PixelRect& area, sf::Vector2f position)
{
    sprite.setTexture(texture);
    sprite.setTextureRect(ToIntRect(area));
    sprite.setPosition(position);
}

void SetUpHoverSprite(sf::Sprite& sprite, const sf::Texture& texture, const PixelRect& area, sf::Vector2f position)
{
    sprite.setTexture(texture);
    sprite.setTextureRect(ToIntRect(area));
    sprite.setColor(HOVER_TINT);
    sprite.setScale(HOVER_SCALE, HOVER_SCALE);
    sprite.setPosition(position.x - static_cast<float>(area.width) * HOVER_OFFSET,
                       position.y - static_cast<float>(area.height) * HOVER_OFFSET);
}

void SetUpButtonSprites(sf::Sprite& plain, sf::Sprite& hover, const sf::Texture& texture, const PixelRect& area)
{
    const sf::Vector2f position(static_cast<float>(area.left), static_cast<float>(area.top));
    SetUpPlainSprite(plain, texture, area, position);
    SetUpHoverSprite(hover, texture, area, position);
}
