/*
 * Small helpers over SFML for a screen's background, buttons, cursor and clicks. PointerPosition
 * gives the point that DrawButton tests against a button's area, and the answer of DrawButton can
 * drive ShowPointerCursor.
 */
#include "ui/ScreenParts.hpp"

#include <SFML/Window/Mouse.hpp>

#include <cmath>

bool LoadBackground(CResourceSource& source, const sf::RenderTarget& window, CPicture& picture, sf::Sprite& sprite,
                    std::uint16_t number)
{
    const bool loaded = picture.Load(source, PictureFormat::Png, number, window, true);
    ShowWhole(sprite, picture);
    return loaded;
}

bool DrawButton(sf::RenderTarget& target, const sf::Sprite& plain, const sf::Sprite& hover, const PixelRect& area,
                sf::Vector2i pointer)
{
    const bool over = Contains(area, pointer);
    target.draw(over ? hover : plain);
    return over;
}

sf::Vector2i PointerPosition(const sf::RenderWindow& window)
{
    // Rounded, not cut: at full size the view maps each pixel to itself only up to float error.
    const sf::Vector2f at = window.mapPixelToCoords(sf::Mouse::getPosition(window));
    // A coordinate of 99.9999 becomes 100, where a plain cast would give 99, one pixel off at a
    // button's edge.
    return sf::Vector2i(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
}

void LoadPointerCursors(sf::Cursor& hand, sf::Cursor& arrow)
{
    hand.loadFromSystem(sf::Cursor::Hand);
    arrow.loadFromSystem(sf::Cursor::Arrow);
}

void ShowPointerCursor(sf::RenderWindow& window, bool overButton, const sf::Cursor& hand, const sf::Cursor& arrow)
{
    // SFML needs the cursor to outlive its use by the window, so the caller keeps both alive.
    window.setMouseCursor(overButton ? hand : arrow);
}

bool IsLeftRelease(const sf::Event* event)
{
    // The type is tested before mouseButton is read, because that member of the event's union
    // holds data only for mouse button events.
    return event != nullptr && event->type == sf::Event::MouseButtonReleased &&
           event->mouseButton.button == sf::Mouse::Left;
}
