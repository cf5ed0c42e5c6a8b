#pragma once

#include "platform/ResourceIds.hpp"

#include <array>
#include <cstdint>

// One picture or font of the embedded catalogue, with the pixel size a picture must have.
struct CatalogueEntry
{
    const char16_t* type;
    std::uint16_t number;
    unsigned width;
    unsigned height;
};

inline constexpr std::array<CatalogueEntry, 25> ASSET_CATALOGUE = {{
    {u"PNG", MENU_PICTURE, 850, 650},        // main menu
    {u"PNG", GAME_PICTURE, 900, 800},        // game screen background
    {u"PNG", RECORDS_PICTURE, 800, 1000},    // records background
    {u"PNG", TROPHIES_PICTURE, 80, 80},      // gold and silver trophies
    {u"PNG", NO_RECORDS_PICTURE, 800, 1000}, // records background without records
    {u"PNG", TOKENS_PICTURE, 620, 321},      // the five object tokens
    {u"PNG", PROGRESS_PICTURE, 900, 800},    // progress background
    {u"PNG", PRACTICE_PICTURE, 900, 800},    // practice background
    {u"JPG", CARD_SHEET_1, 900, 1251},       // card sheets, nine cards each
    {u"JPG", CARD_SHEET_2, 900, 1251},
    {u"JPG", CARD_SHEET_3, 900, 1251},
    {u"JPG", CARD_SHEET_4, 900, 1251},
    {u"JPG", CARD_SHEET_5, 900, 1251},
    {u"JPG", CARD_SHEET_6, 900, 1251},
    {u"JPG", CARD_SHEET_7, 900, 838},        // the last six cards
    {u"TTF", FONT_RESOURCE, 0, 0},           // the text font
    {u"PNG", AID_TOKENS_PICTURE, 620, 321},  // the tokens in the colour-vision aid's colours and marks
    {u"JPG", AID_CARD_SHEET_1, 900, 1251},   // the card sheets in the aid's colours and marks
    {u"JPG", AID_CARD_SHEET_2, 900, 1251},
    {u"JPG", AID_CARD_SHEET_3, 900, 1251},
    {u"JPG", AID_CARD_SHEET_4, 900, 1251},
    {u"JPG", AID_CARD_SHEET_5, 900, 1251},
    {u"JPG", AID_CARD_SHEET_6, 900, 1251},
    {u"JPG", AID_CARD_SHEET_7, 900, 838},
    {u"PNG", SETTINGS_PICTURE, 850, 650},    // settings background
}};

// The double size of a picture of the catalogue (platform/ResourceIds.hpp): the same type under its own
// number, twice the size in every dimension.
constexpr CatalogueEntry DoubleSize(const CatalogueEntry& picture)
{
    return {picture.type, DoubleSizePicture(picture.number), 2 * picture.width, 2 * picture.height};
}
