#pragma once

#include "cards/CardDeck.hpp"

#include <array>
#include <cstdint>

// The answer rule has two clauses: a card that shows an object in that object's own colour is answered by
// it; on any other card the answer is the one object neither pictured nor present by its colour.
enum class AnswerClause : std::int32_t
{
    OwnColour = 1,
    Absent = 2,
};

// One object as a card pictures it: what it is and whose own colour it is drawn in.
struct PicturedObject
{
    ObjectCode object;
    ObjectCode colourOwner;
};

// The two objects each card pictures, by card number, as the card sheets are drawn.
extern const std::array<std::array<PicturedObject, 2>, CARD_COUNT> CARD_PICTURES;

// The two objects of a card from 0 to 59 in the order the eye meets them: the one drawn nearer the card's top
// first.
std::array<PicturedObject, 2> PicturesTopToBottom(int card);

// The clause of the answer rule that decides a card from 0 to 59.
AnswerClause CardClause(int card);
