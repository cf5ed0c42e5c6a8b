#pragma once

#include <cstdint>

// The number of every resource of the executable, named once. The build reads the "NAME = number," lines
// below: it turns them into the macros the Windows resource script is written with and names the embedded
// files by them on Linux, so a number changed here changes everywhere.
enum ResourceId : std::uint16_t
{
    IDI_KUTERMIK = 107,       // the program's icon
    IDI_KUTERMIK_SMALL = 108, // the same icon for title bars (Windows)
    IDD_ENTER_NAME = 131,     // the name dialog's template (Windows)
    MENU_PICTURE = 132,       // PNG: the main menu with its buttons
    GAME_PICTURE = 133,       // PNG: the game screen's background with its buttons
    RECORDS_PICTURE = 134,    // PNG: the records screen's background
    FONT_RESOURCE = 135,      // TTF: the text font
    TROPHIES_PICTURE = 136,   // PNG: the gold and silver trophies
    NO_RECORDS_PICTURE = 137, // PNG: the records screen's background while there are no records
    TOKENS_PICTURE = 138,     // PNG: the five object tokens
    CARD_SHEET_1 = 139,       // JPG: cards 0 to 8, then nine cards a sheet
    CARD_SHEET_2 = 140,
    CARD_SHEET_3 = 141,
    CARD_SHEET_4 = 142,
    CARD_SHEET_5 = 143,
    CARD_SHEET_6 = 144,
    CARD_SHEET_7 = 145,       // JPG: the last six cards
    PROGRESS_PICTURE = 146,   // PNG: the progress screen's background
    AID_CARD_SHEET_1 = 147,   // JPG: the cards of CARD_SHEET_1 in the colour-vision aid's colours and marks
    AID_CARD_SHEET_2 = 148,
    AID_CARD_SHEET_3 = 149,
    AID_CARD_SHEET_4 = 150,
    AID_CARD_SHEET_5 = 151,
    AID_CARD_SHEET_6 = 152,
    AID_CARD_SHEET_7 = 153,   // JPG: the last six cards in the aid's colours and marks
    AID_TOKENS_PICTURE = 154, // PNG: the five object tokens in the aid's colours and marks
    SETTINGS_PICTURE = 155,   // PNG: the settings screen's background
    PRACTICE_PICTURE = 156,   // PNG: the practice screen's background
};

// Every picture of the screens also comes at twice its size in every dimension, for windows drawn at 150 % and
// 200 %: the same drawing rendered at that size (assets/art/draw.py), under the number this far above its own
// (PNG 2132 for MENU_PICTURE, JPG 2139 for CARD_SHEET_1), of the same type.
inline constexpr std::uint16_t DOUBLE_SIZE_OFFSET = 2000;

constexpr std::uint16_t DoubleSizePicture(std::uint16_t number)
{
    return static_cast<std::uint16_t>(number + DOUBLE_SIZE_OFFSET);
}

// The controls of the name dialog, shared by its template and its logic.
enum DialogControlId : int
{
    IDC_NAME_EDIT = 1003,
    IDC_SCORE_TEXT = 1004,
};
