// The rectangles of the buttons, the tokens and the card on show (assets/art/layout.csv) against the constants
// the screens click, cut and place with, and those the art script paints from against the pictures themselves.

#include "platform/ResourceIds.hpp"
#include "platform/ResourceData.hpp"
#include "ui/CardSheets.hpp"
#include "ui/Layout.hpp"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace
{
using Rows = std::map<std::string, PixelRect>; // by "picture,name"

// Reads the table into a map, one entry per line after the header. If the file cannot be opened,
// the header comes back empty, the check on it fails and the map stays empty. Of two rows with the
// same key the later one wins, which leaves the map a row short.
Rows ReadLayoutTable()
{
    std::ifstream file(KUTERMIK_SOURCE_DIR "/assets/art/layout.csv");
    Rows rows;
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "picture,name,left,top,width,height");
    while (std::getline(file, line))
    {
        std::istringstream fields(line);
        std::string picture, name, number;
        std::getline(fields, picture, ',');
        std::getline(fields, name, ',');
        int values[4] = {};
        for (int& value : values)
        {
            std::getline(fields, number, ',');
            // Text that does not start with a number reads as 0.
            value = std::atoi(number.c_str());
        }
        // A row "menu,play,10,20,30,40" would be stored under "menu,play" as left 10, top 20,
        // width 30 and height 40.
        rows[picture + "," + name] = {values[0], values[1], values[2], values[3]};
    }
    return rows;
}

// Decodes into an sf::Image, which lives in main memory and needs no window, unlike a texture. A
// picture that is missing or does not decode comes back with size 0 by 0. Callers must check the
// size before getPixel, which does not check its coordinates.
sf::Image Picture(std::uint16_t number)
{
    const void* data = nullptr;
    std::size_t size = 0;
    sf::Image image;
    if (FindResourceData(u"PNG", number, data, size))
        image.loadFromMemory(data, size);
    return image;
}

// Allows three levels either way in each channel, so a green of 45 to 51 passes for 0x30, which is
// 48. Alpha is not looked at.
bool IsNavy(sf::Color colour)
{
    // The border colour the art script paints every button with.
    const sf::Color navy(0x23, 0x30, 0x6b);
    return std::abs(colour.r - navy.r) <= 3 && std::abs(colour.g - navy.g) <= 3 && std::abs(colour.b - navy.b) <= 3;
}

bool SameRect(const PixelRect& a, const PixelRect& b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

class LayoutTest : public ::testing::Test
{
protected:
    // Read afresh for each test, since GoogleTest builds a new fixture object every time; a test
    // may change its copy freely.
    Rows rows = ReadLayoutTable();
};
}

TEST_F(LayoutTest, EveryRowIsTheConstantTheScreensUse)
{
    const std::map<std::string, PixelRect> constants = {
        {"menu,play", Layout::MENU_PLAY},         {"menu,records", Layout::MENU_RECORDS},
        {"menu,exit", Layout::MENU_EXIT},         {"menu,about", Layout::MENU_ABOUT},
        {"menu,progress", Layout::MENU_PROGRESS},
        {"game,menu", Layout::GAME_MENU},         {"game,pause", Layout::GAME_PAUSE},
        {"game,ghost", Layout::GAME_GHOST},       {"game,mouse", Layout::GAME_MOUSE},
        {"game,armchair", Layout::GAME_ARMCHAIR}, {"game,bottle", Layout::GAME_BOTTLE},
        {"game,book", Layout::GAME_BOOK},         {"game,card", Layout::GAME_CARD},
        {"records,menu", Layout::RECORDS_MENU},
        {"tokens,ghost", Layout::TOKENS_GHOST},   {"tokens,mouse", Layout::TOKENS_MOUSE},
        {"tokens,armchair", Layout::TOKENS_ARMCHAIR}, {"tokens,bottle", Layout::TOKENS_BOTTLE},
        {"tokens,book", Layout::TOKENS_BOOK},     {"progress,menu", Layout::PROGRESS_MENU},
        {"menu,settings", Layout::MENU_SETTINGS}, {"settings,menu", Layout::SETTINGS_MENU},
        {"settings,standard", Layout::SETTINGS_STANDARD}, {"settings,aid", Layout::SETTINGS_AID},
        {"settings,frames", Layout::SETTINGS_FRAMES},
        {"progress,practice", Layout::PROGRESS_PRACTICE}, {"practice,back", Layout::PRACTICE_BACK},
        {"practice,ghost", Layout::PRACTICE_GHOST},       {"practice,mouse", Layout::PRACTICE_MOUSE},
        {"practice,armchair", Layout::PRACTICE_ARMCHAIR}, {"practice,bottle", Layout::PRACTICE_BOTTLE},
        {"practice,book", Layout::PRACTICE_BOOK},         {"practice,toggle", Layout::PRACTICE_TOGGLE},
        {"practice,scope", Layout::PRACTICE_SCOPE},
    };
    // Equal counts, together with the lookup of each constant below, mean that neither side has a
    // key the other lacks. A row added to the table without a constant fails here.
    EXPECT_EQ(rows.size(), constants.size());
    for (const auto& [key, rect] : constants)
    {
        SCOPED_TRACE(key);
        // Must come before rows[key], which would insert a zero rectangle for a missing key.
        ASSERT_EQ(rows.count(key), 1u);
        EXPECT_TRUE(SameRect(rows[key], rect));
    }
}

TEST_F(LayoutTest, TheCardsRectangleIsTheSizeOfEveryCard)
{
    // Each card is drawn at its own size, cut from its sheet's cell, at the corner of the row.
    const PixelRect card = rows.at("game,card");
    for (int number = 0; number < CARD_COUNT; ++number)
    {
        SCOPED_TRACE(number);
        // The cell's position differs from card to card and is not compared; its width and height
        // must match the row.
        const sf::IntRect cell = CardCell(number).cell;
        EXPECT_EQ(cell.width, card.width);
        EXPECT_EQ(cell.height, card.height);
    }
}

TEST_F(LayoutTest, EachButtonIsPaintedEdgeToEdgeInItsRectangle)
{
    // A button's navy border runs just inside its rectangle; just outside lies the background.
    struct Button
    {
        const char* key;
        std::uint16_t picture;
    };
    // One row can serve several pictures: "records,menu" is checked on both records pictures,
    // because the button must sit at the same place on each.
    const Button buttons[] = {
        {"menu,play", MENU_PICTURE}, {"menu,records", MENU_PICTURE}, {"menu,exit", MENU_PICTURE},
        {"game,menu", GAME_PICTURE}, {"game,pause", GAME_PICTURE},   {"records,menu", RECORDS_PICTURE},
        {"records,menu", NO_RECORDS_PICTURE}, {"progress,menu", PROGRESS_PICTURE},
        {"menu,settings", MENU_PICTURE}, {"settings,menu", SETTINGS_PICTURE},
        {"progress,practice", PROGRESS_PICTURE}, {"practice,back", PRACTICE_PICTURE},
        {"practice,toggle", PRACTICE_PICTURE},   {"practice,scope", PRACTICE_PICTURE},
    };
    for (const Button& button : buttons)
    {
        SCOPED_TRACE(button.key);
        const sf::Image picture = Picture(button.picture);
        ASSERT_GT(picture.getSize().x, 0u);
        const PixelRect r = rows.at(button.key);
        // Right and bottom are the last pixels inside the rectangle, hence the - 1: left 10 and
        // width 30 give right 39, not 40.
        const unsigned left = r.left, top = r.top, right = r.left + r.width - 1, bottom = r.top + r.height - 1;
        const unsigned middleX = left + r.width / 2, middleY = top + r.height / 2;
        // Samples the middle of each side, away from the corners: one pixel inside must be navy,
        // two pixels outside must not. A button painted a few pixels off fails on at least one
        // side. The rectangle has to lie two pixels or more from the picture's edges, as the
        // coordinates are unsigned and left - 2 would wrap round for a left of 1.
        EXPECT_TRUE(IsNavy(picture.getPixel(middleX, top + 1)));
        EXPECT_TRUE(IsNavy(picture.getPixel(middleX, bottom - 1)));
        EXPECT_TRUE(IsNavy(picture.getPixel(left + 1, middleY)));
        EXPECT_TRUE(IsNavy(picture.getPixel(right - 1, middleY)));
        EXPECT_FALSE(IsNavy(picture.getPixel(middleX, top - 2)));
        EXPECT_FALSE(IsNavy(picture.getPixel(middleX, bottom + 2)));
        EXPECT_FALSE(IsNavy(picture.getPixel(left - 2, middleY)));
        EXPECT_FALSE(IsNavy(picture.getPixel(right + 2, middleY)));
    }
}

TEST_F(LayoutTest, EachTokenIsPaintedInTheMiddleOfItsRectangle)
{
    // Both sets of tokens are cut by the same rectangles.
    for (const std::uint16_t picture : {TOKENS_PICTURE, AID_TOKENS_PICTURE})
    {
        SCOPED_TRACE(picture);
        const sf::Image tokens = Picture(picture);
        // Stops here if the picture did not load, before a pixel is read from an empty image.
        ASSERT_GT(tokens.getSize().x, 0u);
        for (const char* name : {"ghost", "mouse", "armchair", "bottle", "book"})
        {
            SCOPED_TRACE(name);
            const PixelRect r = rows.at(std::string("tokens,") + name);
            // Alpha runs from 0 to 255: above 200 the middle is nearly opaque, so something is
            // painted there, while below 30 a corner is nearly clear. A token shifted far enough
            // in its rectangle would leave the middle or reach a corner.
            EXPECT_GT(tokens.getPixel(r.left + r.width / 2, r.top + r.height / 2).a, 200);
            // The glow is a rounded square: its corners stay clear.
            EXPECT_LT(tokens.getPixel(r.left, r.top).a, 30);
            EXPECT_LT(tokens.getPixel(r.left + r.width - 1, r.top + r.height - 1).a, 30);
        }
    }
}
