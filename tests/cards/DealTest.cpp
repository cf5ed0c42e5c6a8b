/*
 * Pins down how a seed becomes a deal and how UniformIndex draws from std::mt19937. The deal tests
 * compare exact orders for two seeds, then check over many more that no card is lost or repeated.
 * The UniformIndex tests run a second engine from the same seed and compare both the index and the
 * final engine state, so a wrong number of draws fails even when the index is right.
 */
#include "cards/Deal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{
TEST(DealTest, KnownSeedsGiveTheirOrders)
{
    struct Case
    {
        std::uint32_t seed;
        std::vector<std::uint32_t> deal;
    };
    // A changed order for either seed fails here, even if it is still a valid permutation, which
    // the sorted comparison in the next test would accept.
    const Case cases[] = {
        {5489, {4, 0, 3, 1, 13, 7, 14, 11, 12, 8, 16, 23, 9, 18, 24, 17, 5, 22, 10, 20, 15, 19, 21, 2, 6}},
        {1000, {13, 6, 10, 20, 7, 1, 5, 9, 22, 11, 24, 3, 15, 18, 17, 2, 0, 23, 21, 8, 4, 16, 14, 19, 12}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DealFromSeed(c.seed), c.deal) << "seed " << c.seed;
}

TEST(DealTest, EveryDealIsAPermutationOfTheFirstTwentyFiveCards)
{
    std::vector<std::uint32_t> all(CARDS_PER_GAME);
    std::iota(all.begin(), all.end(), 0u);
    for (std::uint32_t seed : {0u, 1u, 2u, 4294967295u, 2147483648u})
    {
        std::vector<std::uint32_t> deal = DealFromSeed(seed);
        // Sorting drops the order, so a repeated or missing card shows up as a difference from 0,
        // 1, 2 and so on.
        std::sort(deal.begin(), deal.end());
        EXPECT_EQ(deal, all) << "seed " << seed;
    }
    // The step gives 1001 seeds, the last 999 983 000, and the sum stays far below the 32-bit
    // limit, so the loop ends.
    for (std::uint32_t seed = 0; seed < 1'000'000'000u; seed += 999'983u)
    {
        std::vector<std::uint32_t> deal = DealFromSeed(seed);
        std::sort(deal.begin(), deal.end());
        ASSERT_EQ(deal, all) << "seed " << seed;
    }
}

// Draws from a copy of the engine until one passes the rule, to see what UniformIndex must answer
// and how many draws it must use.
struct Expected
{
    std::uint32_t index;
    int draws;
};

// The engine is taken by value, so the caller's stays at its starting state for UniformIndex to
// use.
Expected FirstAccepted(std::mt19937 engine, std::uint32_t n, bool (*accept)(std::uint32_t, std::uint32_t))
{
    for (int draws = 1;; ++draws)
    {
        const std::uint32_t r = static_cast<std::uint32_t>(engine());
        if (accept(r, n))
            return {r % n, draws};
    }
}

TEST(DealTest, UniformIndexThrowsAwayDrawsFromTheShortTopBlock)
{
    // With n = 3 000 000 000 only draws below n are whole blocks: nearly a third are thrown away.
    constexpr std::uint32_t n = 3'000'000'000u;
    int rejectedPicks = 0;
    for (std::uint32_t seed = 1; seed <= 50; ++seed)
    {
        std::mt19937 engine(seed);
        const Expected expected = FirstAccepted(engine, n, [](std::uint32_t r, std::uint32_t m) { return r < m; });
        // More than one draw means the first was refused; the count proves later that this path
        // ran.
        rejectedPicks += expected.draws > 1;
        EXPECT_EQ(UniformIndex(engine, n), expected.index) << "seed " << seed;

        std::mt19937 after(seed);
        after.discard(static_cast<unsigned long long>(expected.draws));
        EXPECT_EQ(engine, after) << "seed " << seed << " used other draws than " << expected.draws;
    }
    EXPECT_GT(rejectedPicks, 0) << "no seed exercised a thrown-away draw";
}

TEST(DealTest, UniformIndexKeepsEveryDrawWhenNDividesTheRange)
{
    // 2^31 divides 2^32: draws at or above it are whole blocks too and must be kept.
    constexpr std::uint32_t n = 2147483648u;
    int highDraws = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed)
    {
        std::mt19937 engine(seed);
        std::mt19937 copy(seed);
        const std::uint32_t r = static_cast<std::uint32_t>(copy());
        // For example, r = 3 000 000 000 must give 852 516 352 from this single draw.
        highDraws += r >= n;
        EXPECT_EQ(UniformIndex(engine, n), r % n) << "seed " << seed;
        EXPECT_EQ(engine, copy) << "seed " << seed;
    }
    EXPECT_GT(highDraws, 0) << "no seed drew from the upper half";
}
}
