#include "game/AnswerClause.hpp"

namespace
{
using O = ObjectCode;
}

const std::array<std::array<PicturedObject, 2>, CARD_COUNT> CARD_PICTURES = {{
    {{{O::Ghost, O::Ghost}, {O::Armchair, O::Book}}}, // 0: white ghost, blue armchair
    {{{O::Armchair, O::Bottle}, {O::Book, O::Book}}}, // 1: green armchair, blue book
    {{{O::Ghost, O::Mouse}, {O::Armchair, O::Armchair}}}, // 2: grey ghost, red armchair
    {{{O::Ghost, O::Book}, {O::Armchair, O::Mouse}}}, // 3: blue ghost, grey armchair
    {{{O::Ghost, O::Mouse}, {O::Armchair, O::Book}}}, // 4: grey ghost, blue armchair
    {{{O::Armchair, O::Ghost}, {O::Book, O::Bottle}}}, // 5: white armchair, green book
    {{{O::Ghost, O::Bottle}, {O::Armchair, O::Book}}}, // 6: green ghost, blue armchair
    {{{O::Mouse, O::Book}, {O::Armchair, O::Bottle}}}, // 7: blue mouse, green armchair
    {{{O::Ghost, O::Mouse}, {O::Armchair, O::Bottle}}}, // 8: grey ghost, green armchair
    {{{O::Mouse, O::Ghost}, {O::Armchair, O::Book}}}, // 9: white mouse, blue armchair
    {{{O::Armchair, O::Mouse}, {O::Book, O::Bottle}}}, // 10: grey armchair, green book
    {{{O::Armchair, O::Armchair}, {O::Book, O::Bottle}}}, // 11: red armchair, green book
    {{{O::Armchair, O::Mouse}, {O::Book, O::Ghost}}}, // 12: grey armchair, white book
    {{{O::Mouse, O::Book}, {O::Armchair, O::Armchair}}}, // 13: blue mouse, red armchair
    {{{O::Mouse, O::Ghost}, {O::Armchair, O::Bottle}}}, // 14: white mouse, green armchair
    {{{O::Armchair, O::Ghost}, {O::Book, O::Mouse}}}, // 15: white armchair, grey book
    {{{O::Mouse, O::Armchair}, {O::Ghost, O::Ghost}}}, // 16: red mouse, white ghost
    {{{O::Mouse, O::Mouse}, {O::Ghost, O::Book}}}, // 17: grey mouse, blue ghost
    {{{O::Mouse, O::Armchair}, {O::Ghost, O::Book}}}, // 18: red mouse, blue ghost
    {{{O::Mouse, O::Mouse}, {O::Armchair, O::Bottle}}}, // 19: grey mouse, green armchair
    {{{O::Mouse, O::Bottle}, {O::Ghost, O::Armchair}}}, // 20: green mouse, red ghost
    {{{O::Mouse, O::Bottle}, {O::Ghost, O::Book}}}, // 21: green mouse, blue ghost
    {{{O::Mouse, O::Book}, {O::Ghost, O::Bottle}}}, // 22: blue mouse, green ghost
    {{{O::Mouse, O::Bottle}, {O::Armchair, O::Ghost}}}, // 23: green mouse, white armchair
    {{{O::Mouse, O::Bottle}, {O::Book, O::Ghost}}}, // 24: green mouse, white book
    {{{O::Mouse, O::Armchair}, {O::Bottle, O::Book}}}, // 25: red mouse, blue bottle
    {{{O::Mouse, O::Armchair}, {O::Bottle, O::Ghost}}}, // 26: red mouse, white bottle
    {{{O::Mouse, O::Ghost}, {O::Bottle, O::Book}}}, // 27: white mouse, blue bottle
    {{{O::Mouse, O::Mouse}, {O::Bottle, O::Ghost}}}, // 28: grey mouse, white bottle
    {{{O::Mouse, O::Armchair}, {O::Bottle, O::Bottle}}}, // 29: red mouse, green bottle
    {{{O::Ghost, O::Armchair}, {O::Bottle, O::Bottle}}}, // 30: red ghost, green bottle
    {{{O::Mouse, O::Armchair}, {O::Book, O::Bottle}}}, // 31: red mouse, green book
    {{{O::Ghost, O::Book}, {O::Bottle, O::Armchair}}}, // 32: blue ghost, red bottle
    {{{O::Mouse, O::Bottle}, {O::Book, O::Armchair}}}, // 33: green mouse, red book
    {{{O::Mouse, O::Ghost}, {O::Book, O::Book}}}, // 34: white mouse, blue book
    {{{O::Ghost, O::Armchair}, {O::Bottle, O::Book}}}, // 35: red ghost, blue bottle
    {{{O::Ghost, O::Armchair}, {O::Bottle, O::Mouse}}}, // 36: red ghost, grey bottle
    {{{O::Mouse, O::Mouse}, {O::Book, O::Armchair}}}, // 37: grey mouse, red book
    {{{O::Ghost, O::Mouse}, {O::Book, O::Book}}}, // 38: grey ghost, blue book
    {{{O::Ghost, O::Bottle}, {O::Book, O::Armchair}}}, // 39: green ghost, red book
    {{{O::Mouse, O::Ghost}, {O::Book, O::Armchair}}}, // 40: white mouse, red book
    {{{O::Ghost, O::Armchair}, {O::Book, O::Bottle}}}, // 41: red ghost, green book
    {{{O::Ghost, O::Mouse}, {O::Bottle, O::Book}}}, // 42: grey ghost, blue bottle
    {{{O::Ghost, O::Mouse}, {O::Book, O::Bottle}}}, // 43: grey ghost, green book
    {{{O::Ghost, O::Mouse}, {O::Book, O::Armchair}}}, // 44: grey ghost, red book
    {{{O::Armchair, O::Mouse}, {O::Bottle, O::Ghost}}}, // 45: grey armchair, white bottle
    {{{O::Bottle, O::Ghost}, {O::Book, O::Book}}}, // 46: white bottle, blue book
    {{{O::Armchair, O::Ghost}, {O::Bottle, O::Mouse}}}, // 47: white armchair, grey bottle
    {{{O::Armchair, O::Mouse}, {O::Bottle, O::Book}}}, // 48: grey armchair, blue bottle
    {{{O::Ghost, O::Ghost}, {O::Bottle, O::Mouse}}}, // 49: white ghost, grey bottle
    {{{O::Bottle, O::Ghost}, {O::Book, O::Mouse}}}, // 50: white bottle, grey book
    {{{O::Armchair, O::Book}, {O::Bottle, O::Ghost}}}, // 51: blue armchair, white bottle
    {{{O::Armchair, O::Ghost}, {O::Bottle, O::Bottle}}}, // 52: white armchair, green bottle
    {{{O::Armchair, O::Armchair}, {O::Bottle, O::Ghost}}}, // 53: red armchair, white bottle
    {{{O::Bottle, O::Bottle}, {O::Book, O::Armchair}}}, // 54: green bottle, red book
    {{{O::Bottle, O::Armchair}, {O::Book, O::Ghost}}}, // 55: red bottle, white book
    {{{O::Bottle, O::Mouse}, {O::Book, O::Ghost}}}, // 56: grey bottle, white book
    {{{O::Ghost, O::Ghost}, {O::Book, O::Bottle}}}, // 57: white ghost, green book
    {{{O::Bottle, O::Mouse}, {O::Book, O::Armchair}}}, // 58: grey bottle, red book
    {{{O::Mouse, O::Book}, {O::Bottle, O::Armchair}}}, // 59: blue mouse, red bottle
}};

AnswerClause CardClause(int card)
{
    for (const PicturedObject& shown : CARD_PICTURES[card])
    {
        if (shown.object == shown.colourOwner)
            return AnswerClause::OwnColour;
    }
    return AnswerClause::Absent;
}
