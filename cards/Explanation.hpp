#pragma once

#include <string>

// One short Russian sentence that says why a card's answer is right, naming both objects on the card and
// the colours they are drawn in: the object drawn in its own colour, or the object that is neither pictured
// nor present by its colour. For a card from 0 to 59.
std::u16string ExplainCard(int card);
