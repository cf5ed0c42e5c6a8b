#pragma once

#include "cards/CardDeck.hpp"
#include "platform/ResourceIds.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <array>
#include <cstdint>

// One card of the deck: its picture cut from a sheet, and the token that answers it.
struct Card
{
    sf::Sprite sprite;
    ObjectCode answer{};
};

// A card sheet: the embedded JPEG picture that holds the cards first to last, three to a row.
struct CardSheet
{
    std::uint16_t number;
    int firstCard;
    int lastCard;
};

constexpr int SHEET_COUNT = 7;

inline constexpr std::array<CardSheet, SHEET_COUNT> CARD_SHEETS = {{
    {CARD_SHEET_1, 0, 8},
    {CARD_SHEET_2, 9, 17},
    {CARD_SHEET_3, 18, 26},
    {CARD_SHEET_4, 27, 35},
    {CARD_SHEET_5, 36, 44},
    {CARD_SHEET_6, 45, 53},
    {CARD_SHEET_7, 54, 59},
}};

// The same sheets in the colour-vision aid's colours and marks: the same cards in the same cells, so a
// card's place (CardCell) holds for both.
inline constexpr std::array<CardSheet, SHEET_COUNT> AID_CARD_SHEETS = {{
    {AID_CARD_SHEET_1, 0, 8},
    {AID_CARD_SHEET_2, 9, 17},
    {AID_CARD_SHEET_3, 18, 26},
    {AID_CARD_SHEET_4, 27, 35},
    {AID_CARD_SHEET_5, 36, 44},
    {AID_CARD_SHEET_6, 45, 53},
    {AID_CARD_SHEET_7, 54, 59},
}};

// Where a card is cut from: its sheet's index in CARD_SHEETS and the card's rectangle on that sheet.
struct CardPlace
{
    int sheet;
    sf::IntRect cell;
};

// Answers the sheet and cell of a card number from 0 to 59.
CardPlace CardCell(int card);
