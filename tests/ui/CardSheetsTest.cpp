/*
 * Checks how a card number becomes a sheet and a rectangle on it. CardCell answers an index into
 * CARD_SHEETS, and the number found there names a JPG entry of ASSET_CATALOGUE, whose size bounds
 * the cell. The aid's sheets are compared with the standard ones place by place, since one cell
 * serves both.
 */
#include "assets/Catalogue.hpp"
#include "ui/CardSheets.hpp"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(CardSheetsTest, CardsAreCutFromTheirSheetsCells)
{
    struct Case
    {
        int card;
        std::uint16_t sheetNumber;
        int left;
        int top;
    };
    // Nine cards go to a sheet, three to a row, 290 pixels apart across and 409 down. Card 59 is 5
    // places after card 54, the first of sheet 145: column 2, row 1, so 33 + 2 × 290 = 613 and 22
    // + 409 = 431.
    const Case cases[] = {
        {0, 139, 33, 22},   {1, 139, 323, 22},  {8, 139, 613, 840}, {9, 140, 33, 22},
        {26, 141, 613, 840}, {54, 145, 33, 22}, {59, 145, 613, 431},
    };
    for (const Case& c : cases)
    {
        const CardPlace place = CardCell(c.card);
        EXPECT_EQ(CARD_SHEETS[place.sheet].number, c.sheetNumber) << "card " << c.card;
        EXPECT_EQ(place.cell, sf::IntRect(c.left, c.top, 248, 387)) << "card " << c.card;
    }
}

// A cell that spills over its picture would show a strip of nothing at the card's edge.
TEST(CardSheetsTest, EveryCellLiesInsideItsSheetPicture)
{
    for (int card = 0; card < CARD_COUNT; ++card)
    {
        const CardPlace place = CardCell(card);
        const CardSheet& sheet = CARD_SHEETS[place.sheet];
        ASSERT_LE(sheet.firstCard, card);
        ASSERT_LE(card, sheet.lastCard);
        for (const CatalogueEntry& entry : ASSET_CATALOGUE)
        {
            if (std::u16string(entry.type) != u"JPG" || entry.number != sheet.number)
                continue;
            EXPECT_LE(place.cell.left + place.cell.width, static_cast<int>(entry.width)) << "card " << card;
            EXPECT_LE(place.cell.top + place.cell.height, static_cast<int>(entry.height)) << "card " << card;
        }
    }
}

// The aid's sheets are cut by the same cells, so each must hold the same cards at the same picture size.
TEST(CardSheetsTest, EachAidSheetMatchesItsStandardSheet)
{
    const auto size = [](std::uint16_t number) {
        for (const CatalogueEntry& entry : ASSET_CATALOGUE)
            if (std::u16string(entry.type) == u"JPG" && entry.number == number)
                return sf::Vector2u(entry.width, entry.height);
        // A number with no JPG entry gives 0 × 0. Two absent pictures would match each other, so
        // the aid's size is also compared with 0 × 0.
        return sf::Vector2u();
    };
    for (std::size_t i = 0; i < CARD_SHEETS.size(); ++i)
    {
        SCOPED_TRACE("sheet " + std::to_string(i));
        EXPECT_EQ(AID_CARD_SHEETS[i].firstCard, CARD_SHEETS[i].firstCard);
        EXPECT_EQ(AID_CARD_SHEETS[i].lastCard, CARD_SHEETS[i].lastCard);
        EXPECT_NE(AID_CARD_SHEETS[i].number, CARD_SHEETS[i].number);
        EXPECT_NE(size(AID_CARD_SHEETS[i].number), sf::Vector2u());
        EXPECT_EQ(size(AID_CARD_SHEETS[i].number), size(CARD_SHEETS[i].number));
    }
}

TEST(CardSheetsTest, TheSheetsHoldEveryCardOnceInOrder)
{
    int next = 0;
    for (const CardSheet& sheet : CARD_SHEETS)
    {
        EXPECT_EQ(sheet.firstCard, next);
        // lastCard belongs to its sheet, so after cards 0 to 8 the next sheet must begin at 9; a
        // gap or an overlap fails there.
        next = sheet.lastCard + 1;
    }
    EXPECT_EQ(next, CARD_COUNT);
}
}
