/*
 * Checks the scoring rules with tables of cases, passing the time in as a plain number, so no
 * clock is needed. Scores are held in thousandths of a point and times in milliseconds. The two
 * countdown functions are also checked against each other: the wait that NextCountdownStepIn
 * answers is fed back into StepCountdown.
 */
#include "game/Scoring.hpp"

#include <gtest/gtest.h>

#include <limits>

TEST(ScoringTest, TheAwardFallsByOneThousandthPerMillisecondToOnePointAtFiveSeconds)
{
    struct Case
    {
        std::uint64_t elapsed;
        std::uint32_t award;
    };
    // Up to 5000 ms the award is 6000 less the elapsed time, so 2500 ms leave 3500; after that it
    // stays at 1000. If the time were cut to 32 bits, 2^32 would read as 0 and earn 6000.
    const Case cases[] = {
        {0, 6000},       {1, 5999},          {2500, 3500},
        {4999, 1001},    {5000, 1000},       {5001, 1000},
        {600'000, 1000}, {std::uint64_t{1} << 32, 1000}, {std::numeric_limits<std::uint64_t>::max(), 1000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.elapsed);
        EXPECT_EQ(AwardFor(c.elapsed), c.award);
    }
}

TEST(ScoringTest, APenaltyTakesTwoAndAHalfPointsOnlyFromAScoreThatHoldsThem)
{
    struct Case
    {
        std::uint32_t before;
        std::uint32_t after;
    };
    // A score too small for the penalty is left whole, not brought down to zero: 2499 stays 2499,
    // while 2500 drops to 0.
    const Case cases[] = {
        {0, 0}, {2499, 2499}, {2500, 0}, {2501, 1}, {6000, 3500},
        {std::numeric_limits<std::uint32_t>::max(), std::numeric_limits<std::uint32_t>::max() - 2500},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(ScoreAfterPenalty(c.before), c.after);
    }
}

TEST(ScoringTest, TheCountdownStepsOncePerWholeSecondCountedFromItsLastStepDownToOne)
{
    struct Case
    {
        Countdown before;
        std::uint64_t now;
        Countdown after;
    };
    // With one point or none on offer the tick stays as it was too, however late the call comes.
    const Case cases[] = {
        {{6, 1000}, 1000, {6, 1000}},
        {{6, 1000}, 1999, {6, 1000}},
        {{6, 1000}, 2000, {5, 2000}},
        // A long gap is one step, and the next second counts from the frame that took it.
        {{6, 1000}, 11'000, {5, 11'000}},
        {{2, 0}, 1000, {1, 1000}},
        {{1, 0}, 60'000, {1, 0}},
        {{0, 0}, 60'000, {0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.before.pointsOnOffer << " at " << c.before.lastStepTick << ", now " << c.now);
        const Countdown after = StepCountdown(c.before, c.now);
        EXPECT_EQ(after.pointsOnOffer, c.after.pointsOnOffer);
        EXPECT_EQ(after.lastStepTick, c.after.lastStepTick);
    }
}

TEST(ScoringTest, TheNextStepOfTheCountdownIsDueASecondAfterTheLastUntilOnePointIsLeft)
{
    struct Case
    {
        Countdown countdown;
        std::uint64_t now;
        std::optional<std::uint64_t> stepIn;
    };
    const Case cases[] = {
        {{6, 10'000}, 10'000, 1000},
        {{6, 10'000}, 10'001, 999},
        {{6, 10'000}, 10'999, 1},
        {{6, 10'000}, 11'000, 0},
        {{2, 10'000}, 25'000, 0},            // a long pause: due at once, and then one step only
        {{1, 10'000}, 10'000, std::nullopt}, // nothing left to count down
        {{1, 10'000}, 99'000, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.countdown.pointsOnOffer << " at " << c.countdown.lastStepTick << ", now " << c.now);
        const std::optional<std::uint64_t> stepIn = NextCountdownStepIn(c.countdown, c.now);
        EXPECT_EQ(stepIn, c.stepIn);
        // Due exactly when StepCountdown takes the step.
        if (stepIn)
        {
            EXPECT_EQ(StepCountdown(c.countdown, c.now + *stepIn).pointsOnOffer, c.countdown.pointsOnOffer - 1);
            if (*stepIn > 0)
            {
                // Left out for a wait of 0, because a millisecond earlier may be due as well:
                // 24'999 is long past 11'000.
                EXPECT_EQ(StepCountdown(c.countdown, c.now + *stepIn - 1).pointsOnOffer, c.countdown.pointsOnOffer);
            }
        }
    }
}

TEST(ScoringTest, TheFinalScoreIsJudgedInWholePointsAndUpToEightyEarnsTheRemark)
{
    struct Case
    {
        std::uint32_t score;
        std::uint32_t points;
        bool remark;
    };
    // Thousandths are cut off, not rounded: 80'999 gives 80 and still earns the remark.
    const Case cases[] = {
        {0, 0, true}, {999, 0, true}, {80'999, 80, true}, {81'000, 81, false}, {150'000, 150, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(WholePoints(c.score), c.points);
        EXPECT_EQ(EarnsPoorPlayRemark(WholePoints(c.score)), c.remark);
    }
}
