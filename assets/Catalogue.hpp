#pragma once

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

inline constexpr std::array<CatalogueEntry, 15> ASSET_CATALOGUE = {{
    {u"PNG", 132, 850, 650},  // main menu
    {u"PNG", 133, 900, 800},  // game screen background
    {u"PNG", 134, 800, 1000}, // records background
    {u"PNG", 136, 80, 80},    // gold and silver trophies
    {u"PNG", 137, 800, 1000}, // records background without records
    {u"PNG", 138, 620, 321},  // the five object tokens
    {u"PNG", 146, 900, 800},  // progress background
    {u"JPG", 139, 900, 1251}, // card sheets, nine cards each
    {u"JPG", 140, 900, 1251},
    {u"JPG", 141, 900, 1251},
    {u"JPG", 142, 900, 1251},
    {u"JPG", 143, 900, 1251},
    {u"JPG", 144, 900, 1251},
    {u"JPG", 145, 900, 838},  // the last six cards
    {u"TTF", 135, 0, 0},      // the text font
}};
