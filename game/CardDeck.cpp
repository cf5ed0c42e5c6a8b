#include "game/CardDeck.hpp"

// What each card shows, and so which token answers it.
const std::array<ObjectCode, CARD_COUNT> CARD_ANSWERS = {
    ObjectCode::Ghost, // 0: white ghost, blue armchair
    ObjectCode::Book, // 1: green armchair, blue book
    ObjectCode::Armchair, // 2: grey ghost, red armchair
    ObjectCode::Bottle, // 3: blue ghost, grey armchair
    ObjectCode::Bottle, // 4: grey ghost, blue armchair
    ObjectCode::Mouse, // 5: white armchair, green book
    ObjectCode::Mouse, // 6: green ghost, blue armchair
    ObjectCode::Ghost, // 7: blue mouse, green armchair
    ObjectCode::Book, // 8: grey ghost, green armchair
    ObjectCode::Bottle, // 9: white mouse, blue armchair
    ObjectCode::Ghost, // 10: grey armchair, green book
    ObjectCode::Armchair, // 11: red armchair, green book
    ObjectCode::Bottle, // 12: grey armchair, white book
    ObjectCode::Armchair, // 13: blue mouse, red armchair
    ObjectCode::Book, // 14: white mouse, green armchair
    ObjectCode::Bottle, // 15: white armchair, grey book
    ObjectCode::Ghost, // 16: red mouse, white ghost
    ObjectCode::Mouse, // 17: grey mouse, blue ghost
    ObjectCode::Bottle, // 18: red mouse, blue ghost
    ObjectCode::Mouse, // 19: grey mouse, green armchair
    ObjectCode::Book, // 20: green mouse, red ghost
    ObjectCode::Armchair, // 21: green mouse, blue ghost
    ObjectCode::Armchair, // 22: blue mouse, green ghost
    ObjectCode::Book, // 23: green mouse, white armchair
    ObjectCode::Armchair, // 24: green mouse, white book
    ObjectCode::Ghost, // 25: red mouse, blue bottle
    ObjectCode::Book, // 26: red mouse, white bottle
    ObjectCode::Armchair, // 27: white mouse, blue bottle
    ObjectCode::Mouse, // 28: grey mouse, white bottle
    ObjectCode::Bottle, // 29: red mouse, green bottle
    ObjectCode::Bottle, // 30: red ghost, green bottle
    ObjectCode::Ghost, // 31: red mouse, green book
    ObjectCode::Mouse, // 32: blue ghost, red bottle
    ObjectCode::Ghost, // 33: green mouse, red book
    ObjectCode::Book, // 34: white mouse, blue book
    ObjectCode::Mouse, // 35: red ghost, blue bottle
    ObjectCode::Book, // 36: red ghost, grey bottle
    ObjectCode::Mouse, // 37: grey mouse, red book
    ObjectCode::Book, // 38: grey ghost, blue book
    ObjectCode::Mouse, // 39: green ghost, red book
    ObjectCode::Bottle, // 40: white mouse, red book
    ObjectCode::Mouse, // 41: red ghost, green book
    ObjectCode::Armchair, // 42: grey ghost, blue bottle
    ObjectCode::Armchair, // 43: grey ghost, green book
    ObjectCode::Bottle, // 44: grey ghost, red book
    ObjectCode::Book, // 45: grey armchair, white bottle
    ObjectCode::Book, // 46: white bottle, blue book
    ObjectCode::Book, // 47: white armchair, grey bottle
    ObjectCode::Ghost, // 48: grey armchair, blue bottle
    ObjectCode::Ghost, // 49: white ghost, grey bottle
    ObjectCode::Armchair, // 50: white bottle, grey book
    ObjectCode::Mouse, // 51: blue armchair, white bottle
    ObjectCode::Bottle, // 52: white armchair, green bottle
    ObjectCode::Armchair, // 53: red armchair, white bottle
    ObjectCode::Bottle, // 54: green bottle, red book
    ObjectCode::Mouse, // 55: red bottle, white book
    ObjectCode::Armchair, // 56: grey bottle, white book
    ObjectCode::Ghost, // 57: white ghost, green book
    ObjectCode::Ghost, // 58: grey bottle, red book
    ObjectCode::Ghost, // 59: blue mouse, red bottle
};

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
    const int k = card - CARD_SHEETS[sheet].firstCard;
    const int column = k % CELLS_PER_ROW;
    const int row = k / CELLS_PER_ROW;
    return {sheet, sf::IntRect(CELL_LEFT + CELL_STEP_ACROSS * column, CELL_TOP + CELL_STEP_DOWN * row, CELL_WIDTH,
                               CELL_HEIGHT)};
}
