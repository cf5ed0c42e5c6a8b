#pragma once

#include <cstdint>
#include <random>
#include <vector>

// A game plays the card numbers 0 to 24, each once; the other cards of the deck are never dealt.
constexpr std::uint32_t CARDS_PER_GAME = 25;

// Draws a number in [0, n) from the engine, every value equally likely. The draws it consumes are
// fixed, so one seed always gives one deal.
std::uint32_t UniformIndex(std::mt19937& random, std::uint32_t n);

// Shuffles the deal in place: each position from the second on swaps with a position at or before it.
void ShuffleDeal(std::vector<std::uint32_t>& deal, std::mt19937& random);

// The order in which a game whose engine was seeded with this value plays its cards.
std::vector<std::uint32_t> DealFromSeed(std::uint32_t seed);
