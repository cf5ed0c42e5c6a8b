#pragma once

#include <array>
#include <cstdint>

// The five objects of the game; a card's answer and a token's code.
enum class ObjectCode : std::int32_t
{
    Ghost = 1,    // its own colour is white
    Mouse = 2,    // grey
    Armchair = 3, // red
    Bottle = 4,   // green
    Book = 5,     // blue
};

constexpr int CARD_COUNT = 60;

// The answer of every card, by card number.
extern const std::array<ObjectCode, CARD_COUNT> CARD_ANSWERS;
