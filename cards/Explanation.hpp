#pragma once

#include "cards/CardDeck.hpp"

#include <string>

// Short Russian sentences that teach the answer rule on a card from 0 to 59. They name the card's two objects
// top to bottom as drawn, with the colours they are drawn in, and end by naming the answer.

// How the sentences name a colour: by its name alone, or, for the colour-vision aid's cards, with the mark
// that fills it ("серое привидение с точками").
enum class ColourWording
{
    Plain,
    WithMarks,
};

// Why the card's answer is right: the one object drawn in its own colour and why the other is not; or, when
// neither is, why each of the four others fails (two are drawn, two are present by their colours) and which
// object is left.
std::u16string ExplainCard(int card, ColourWording wording);

// Why a token that does not answer the card is wrong, and which one does.
std::u16string ExplainWrongToken(int card, ObjectCode chosen, ColourWording wording);
