/*
 * Turns a seed into a repeatable card order: a seeded engine drives a shuffle whose indices come
 * from rejection sampling.
 */
#include "cards/Deal.hpp"

#include <numeric>
#include <utility>

namespace
{
constexpr std::uint32_t LARGEST_DRAW = 4294967295u;
}

std::uint32_t UniformIndex(std::mt19937& random, std::uint32_t n)
{
    for (;;)
    {
        // With n = 10, 4294967295 % 10 is 5, so draws from 4294967290 up are redrawn; n must not
        // be 0.
        const std::uint32_t r = static_cast<std::uint32_t>(random());
        // A draw from the incomplete last block of n values would favour the small remainders.
        if (r / n < LARGEST_DRAW / n || LARGEST_DRAW % n == n - 1)
            return r % n;
    }
}

void ShuffleDeal(std::vector<std::uint32_t>& deal, std::mt19937& random)
{
    for (std::size_t k = 1; k < deal.size(); ++k)
    {
        // Counting k itself among the choices lets a card stay put.
        const std::uint32_t j = UniformIndex(random, static_cast<std::uint32_t>(k + 1));
        std::swap(deal[k], deal[j]);
    }
}

std::vector<std::uint32_t> DealFromSeed(std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint32_t> deal(CARDS_PER_GAME);
    std::iota(deal.begin(), deal.end(), 0u);
    ShuffleDeal(deal, random);
    return deal;
}
