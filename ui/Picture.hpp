#pragma once

#include "assets/Assets.hpp"
#include "ui/Hover.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstdint>

namespace sf
{
class RenderTarget;
}

// The kinds of embedded picture.
enum class PictureFormat
{
    Png,
    Jpg,
};

// A picture of the catalogue as a screen draws it: loaded for the target it is drawn on, at its own size, or
// at twice its size (the picture DoubleSizePicture numbers) on a target drawn at 150 % or more, so that it is
// sharp there rather than magnified. Whichever it holds, sprites are set up from it in the picture's own
// coordinates, the screen's layout: the rectangles of layout.csv and the card cells.
class CPicture
{
public:
    // Loads the picture for the target as its view and size stand now (after the screen's window is open).
    // Its double size, where the target wants it, or its own size when that cannot be loaded. It is smoothed
    // when asked to be, and wherever its pixels fall unevenly on the target's (a double-size picture at
    // 150 %). False, the picture left as it was, when neither size can be loaded.
    bool Load(CResourceSource& source, PictureFormat format, std::uint16_t number, const sf::RenderTarget& target,
              bool smooth);

    // Lets go of the pixels (a screen that is left).
    void Release();

    const sf::Texture& Texture() const { return m_texture; }

    // Texture pixels to a unit of the picture's own coordinates: 1, or 2 for the double size.
    unsigned TexelsPerUnit() const { return m_texelsPerUnit; }

private:
    sf::Texture m_texture;
    unsigned m_texelsPerUnit = 1;
};

// Whether a target drawn at this many of its pixels to a unit of its view takes the double-size pictures.
bool WantsDoubleSize(float pixelScale);

// Makes the sprite show that part of the picture (in its own coordinates) at its own size, at the origin of
// the sprite's position; a screen that draws it larger or smaller scales it further with sprite.scale.
void ShowPart(sf::Sprite& sprite, const CPicture& picture, const sf::IntRect& part);

// Makes the sprite show the whole picture at its own size.
void ShowWhole(sf::Sprite& sprite, const CPicture& picture);

// The sprites of ui/Hover.hpp set up from a picture.
void SetUpPlainSprite(sf::Sprite& sprite, const CPicture& picture, const PixelRect& area, sf::Vector2f position);
void SetUpHoverSprite(sf::Sprite& sprite, const CPicture& picture, const PixelRect& area, sf::Vector2f position);
void SetUpButtonSprites(sf::Sprite& plain, sf::Sprite& hover, const CPicture& picture, const PixelRect& area);
