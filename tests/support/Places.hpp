#pragma once

#include "cards/CardDeck.hpp"
#include "ui/CardSheets.hpp"
#include "ui/CardView.hpp"
#include "ui/Layout.hpp"

#include <SFML/System/Vector2.hpp>

// Where a test points and clicks, taken from the rectangles the screens are drawn and hit-tested from
// (ui/Layout.hpp), in a screen's own coordinates.

// The middle of a button or token, where a player clicks it.
inline sf::Vector2i Centre(const PixelRect& rect)
{
    return {rect.left + rect.width / 2, rect.top + rect.height / 2};
}

// The middle of the card on show, as the game and the practice draw it: at its place, at its own size.
inline sf::Vector2i CardCentre()
{
    const sf::IntRect cell = CardCell(0).cell;
    return {static_cast<int>(CARD_POSITION.x) + cell.width / 2, static_cast<int>(CARD_POSITION.y) + cell.height / 2};
}

// The first and the last pixel a click on the rectangle reaches: its edges count as inside.
inline sf::Vector2i TopLeftCorner(const PixelRect& rect)
{
    return {rect.left, rect.top};
}

inline sf::Vector2i BottomRightCorner(const PixelRect& rect)
{
    return {rect.left + rect.width, rect.top + rect.height};
}

// The tokens of the game screen and of the practice, by object code - 1.
inline constexpr PixelRect GAME_TOKENS[] = {Layout::GAME_GHOST, Layout::GAME_MOUSE, Layout::GAME_ARMCHAIR,
                                            Layout::GAME_BOTTLE, Layout::GAME_BOOK};
inline constexpr PixelRect PRACTICE_TOKENS[] = {Layout::PRACTICE_GHOST, Layout::PRACTICE_MOUSE,
                                                Layout::PRACTICE_ARMCHAIR, Layout::PRACTICE_BOTTLE,
                                                Layout::PRACTICE_BOOK};

// Where the object's token is clicked on the game screen and on the practice screen.
inline sf::Vector2i GameTokenCentre(ObjectCode code)
{
    return Centre(GAME_TOKENS[static_cast<int>(code) - 1]);
}

inline sf::Vector2i PracticeTokenCentre(ObjectCode code)
{
    return Centre(PRACTICE_TOKENS[static_cast<int>(code) - 1]);
}
