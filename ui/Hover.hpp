#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>

// A rectangle in whole window pixels: left, top, width, height.
struct PixelRect
{
    int left;
    int top;
    int width;
    int height;
};

// The tint of a hovered button or token; it darkens the picture slightly.
inline const sf::Color HOVER_TINT(212, 212, 212, 255);

// Whether the point lies in the rectangle, all four edges included.
bool Contains(const PixelRect& rect, sf::Vector2i point);

// The rectangle's top-left corner, where a sprite of it is drawn.
sf::Vector2f TopLeft(const PixelRect& rect);

// The area and the position are in the picture's own coordinates; a texture that holds the picture at a multiple
// of its size (ui/Picture.hpp) says how many of its pixels make a unit of them.

// Makes the sprite repeat the rectangle of the picture at the same place.
void SetUpPlainSprite(sf::Sprite& sprite, const sf::Texture& texture, const PixelRect& area, sf::Vector2f position,
                      unsigned texelsPerUnit = 1);

// Makes the sprite the hover look of the same area: tinted, 5 % larger and centred on the plain sprite.
void SetUpHoverSprite(sf::Sprite& sprite, const sf::Texture& texture, const PixelRect& area, sf::Vector2f position,
                      unsigned texelsPerUnit = 1);

// Sets up both looks of a button that is painted into the background picture where it is drawn.
void SetUpButtonSprites(sf::Sprite& plain, sf::Sprite& hover, const sf::Texture& texture, const PixelRect& area,
                        unsigned texelsPerUnit = 1);
