#pragma once

#include <string>
#include <vector>

// One row of the card table the card sheets are drawn from (assets/art/cards.csv), as its words: the card
// number, each object with the colour it is drawn in, the answer, and the object drawn nearer the card's top.
struct CardTableRow
{
    int card = -1;
    std::string object1, colour1, object2, colour2, answer, upper;
};

// The table's rows in file order. A missing file, other column names, or a row that is not a card number and
// six words, is a failure of the test that reads it; such a row is left out.
std::vector<CardTableRow> ReadCardTableFile();
