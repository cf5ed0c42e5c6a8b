/*
 * Finds the sheet whose range holds a card number, then counts cells row by row to get its
 * rectangle.
 */
#include "ui/CardSheets.hpp"

namespace
{
// Cells are 248 × 387 pixels, 290 apart across and 409 apart down, the first at (33, 22).
constexpr int CELL_LEFT = 33;
constexpr int CELL_TOP = 22;
constexpr int CELL_STEP_ACROSS = 290;
constexpr int CELL_STEP_DOWN = 409;
constexpr int CELL_WIDTH = 248;
constexpr int CELL_HEIGHT = 387;
constexpr int CELLS_PER_ROW = 3;
}

CardPlace CardCell(int card)
{
    int sheet = 0;
    while (sheet + 1 < SHEET_COUNT && card > CARD_SHEETS[sheet].lastCard)
        ++sheet;
    // Card 13 is on sheet index 1, so k is 4: column 1, row 1, a cell starting at (323, 431).
    const int k = card - CARD_SHEETS[sheet].firstCard;
    const int column = k % CELLS_PER_ROW;
    const int row = k / CELLS_PER_ROW;
    return {sheet, sf::IntRect(CELL_LEFT + CELL_STEP_ACROSS * column, CELL_TOP + CELL_STEP_DOWN * row, CELL_WIDTH,
                               CELL_HEIGHT)};
}
