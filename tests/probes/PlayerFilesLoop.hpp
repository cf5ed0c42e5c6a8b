#pragma once

#include "cards/Deal.hpp"
#include "training/TrainingLog.hpp"

#include <cstdint>
#include <string>

// What the player files probe writes, for the tests that check what it left.

// The seeds of one copy's games start at its tag times this.
constexpr std::uint32_t SEEDS_PER_COPY = 100000;

// Records each copy stores: two copies fill the table of ten exactly.
constexpr unsigned RECORDS_PER_COPY = 5;

// A whole game dealt from the seed, every card answered by a click after a second.
inline GameRecord LoopGame(std::uint32_t seed)
{
    GameRecord game;
    game.when = {2026, 12, 18, 3, 0, 0};
    game.seed = seed;
    game.score = 90000;
    for (const std::uint32_t card : DealFromSeed(seed))
        game.cards.push_back({card, CARD_ANSWERS[card], CardClause(static_cast<int>(card)), 1000, {}});
    return game;
}

// A log with a game the program reads and a line it cannot read, so that every rewrite sets it aside.
inline std::string UnreadableLog()
{
    return FormatTrainingLog({LoopGame(1)}) + "not a game\n";
}
