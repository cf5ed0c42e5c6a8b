// The statistics of the player's times the drill is built on: each input's usual time, each card's reference,
// and the cost of an answer, on small logs whose figures can be worked out by hand.

#include "training/CardTimes.hpp"

#include "support/SimulatedPlayer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using O = ObjectCode;

GameRecord Entry(GameKind kind, std::vector<CardAnswer> cards)
{
    GameRecord game;
    game.kind = kind;
    game.cards = std::move(cards);
    return game;
}

std::size_t Index(AnswerInput input)
{
    return static_cast<std::size_t>(input);
}

// Each input's usual time is the median of its own right answers, recent ones weighing more; misses, answers
// whose input was not recorded and the other input's answers are no part of it.
TEST(CardTimes, EachInputHasAUsualTimeOfItsOwnRightAnswers)
{
    struct Case
    {
        const char* what;
        std::vector<GameRecord> log;
        std::optional<double> clicks;
        std::optional<double> keys;
    };
    const Case cases[] = {
        {"an empty log", {}, std::nullopt, std::nullopt},
        {"clicks only",
         {Entry(GameKind::Scored, {AnswerOf(0, 1000), AnswerOf(1, 3000), AnswerOf(2, 2000)})},
         2000.0,
         std::nullopt},
        {"keys beside clicks, each its own",
         {Entry(GameKind::Scored, {AnswerOf(0, 2000), AnswerOf(1, 2000), AnswerOf(2, 2000)}),
          Entry(GameKind::Practice, {AnswerOf(0, 900, AnswerInput::Key), AnswerOf(1, 900, AnswerInput::Key)})},
         2000.0,
         900.0},
        {"misses and unrecorded inputs count for nothing",
         {Entry(GameKind::Scored, {AnswerOf(0, 2000), AnswerOf(1, 100, AnswerInput::Click, true)}),
          Entry(GameKind::Practice, {AnswerOf(0, 100, AnswerInput::Unrecorded), AnswerOf(1, 50, AnswerInput::Key, true)})},
         2000.0,
         std::nullopt},
        // Ten games at 3000 ms, then ten at 1000: the last ten weigh twice what the ten before them do.
        {"the recent games weigh more",
         [] {
             std::vector<GameRecord> log(10, Entry(GameKind::Scored, {AnswerOf(0, 3000)}));
             log.insert(log.end(), 10, Entry(GameKind::Scored, {AnswerOf(0, 1000)}));
             return log;
         }(),
         1000.0,
         std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const UsualTimes usual = UsualTimesOf(c.log);
        EXPECT_EQ(usual.Of(AnswerInput::Click), c.clicks);
        EXPECT_EQ(usual.Of(AnswerInput::Key), c.keys);
        EXPECT_EQ(usual.Of(AnswerInput::Unrecorded), std::nullopt);
    }
}

// A card's reference: clicks from the scored games alone (a drill's clicks are no game), keys from the drills;
// at least three right answers, at most the last twenty; a look away (three times the median or more) or a guess
// (a third of it or less) left out.
TEST(CardTimes, ACardsReferenceIsItsRecentRightAnswersWithOneInput)
{
    struct Case
    {
        const char* what;
        std::vector<GameRecord> log;
        AnswerInput input;
        std::optional<double> median;
        std::size_t answers;
        std::size_t games;
    };
    const auto scored = [](std::vector<std::uint32_t> times) {
        std::vector<GameRecord> log;
        for (const std::uint32_t time : times)
            log.push_back(Entry(GameKind::Scored, {AnswerOf(7, time), AnswerOf(8, 2000)}));
        return log;
    };
    std::vector<GameRecord> drilledClicks = scored({2000, 2000});
    drilledClicks.push_back(Entry(GameKind::Practice, {AnswerOf(7, 500), AnswerOf(7, 500)}));
    std::vector<GameRecord> keys = scored({2000, 2000, 2000});
    keys.push_back(Entry(GameKind::Practice, {AnswerOf(7, 800, AnswerInput::Key), AnswerOf(7, 900, AnswerInput::Key)}));
    keys.push_back(Entry(GameKind::Practice, {AnswerOf(7, 1000, AnswerInput::Key)}));
    std::vector<GameRecord> long_ = scored(std::vector<std::uint32_t>(5, 9000));
    const std::vector<GameRecord> twenty = scored(std::vector<std::uint32_t>(20, 1000));
    long_.insert(long_.end(), twenty.begin(), twenty.end());
    const Case cases[] = {
        {"two answers are too few", scored({1000, 2000}), AnswerInput::Click, std::nullopt, 0, 2},
        {"three", scored({1000, 3000, 2000}), AnswerInput::Click, 2000.0, 3, 3},
        {"a drill's clicks are no game", drilledClicks, AnswerInput::Click, std::nullopt, 0, 2},
        {"keys from the drills", keys, AnswerInput::Key, 900.0, 3, 2},
        {"no keys in the games", scored({1000, 3000, 2000}), AnswerInput::Key, std::nullopt, 0, 0},
        {"the last twenty", long_, AnswerInput::Click, 1000.0, 20, 20},
        {"a look away and a guess left out", scored({2000, 2100, 1900, 6000, 600}), AnswerInput::Click, 2000.0, 3, 5},
        {"a miss is no time",
         [&] {
             std::vector<GameRecord> log = scored({2000, 2000, 2000});
             log.push_back(Entry(GameKind::Scored, {AnswerOf(7, 100, AnswerInput::Click, true)}));
             return log;
         }(),
         AnswerInput::Click, 2000.0, 3, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const CardReferences references = ReferencesOf(c.log);
        const std::optional<CardReference>& reference = references.Of(7, c.input);
        ASSERT_EQ(reference.has_value(), c.median.has_value());
        if (reference)
        {
            EXPECT_DOUBLE_EQ(reference->median, *c.median);
            EXPECT_EQ(reference->answers, c.answers);
            EXPECT_GT(reference->spread, 0.0);
        }
        EXPECT_EQ(references.games[Index(c.input)], c.games);
    }
}

// The spread is the logarithm's, from each two answers' difference; a card's own is pulled towards all the
// player's cards', and none is ever taken as nothing.
TEST(CardTimes, TheSpreadOfACardsTimes)
{
    // Every card alike at 1000 ms in every game: no spread at all, taken as the least there is.
    std::vector<GameRecord> steady(10, Entry(GameKind::Scored, {AnswerOf(0, 1000), AnswerOf(1, 1000)}));
    const CardReferences alike = ReferencesOf(steady);
    EXPECT_DOUBLE_EQ(alike.Of(0, AnswerInput::Click)->spread, 0.05);

    // Card 0 alternates 1000 and 2000 ms, card 1 stays at 1000: the logarithms of card 0's pairs differ by 0 or by
    // ln 2, their median ln 2 (25 of 45 pairs differ); card 1's by nothing.
    std::vector<GameRecord> swinging;
    for (int game = 0; game < 10; ++game)
        swinging.push_back(Entry(GameKind::Scored, {AnswerOf(0, game % 2 ? 2000 : 1000), AnswerOf(1, 1000)}));
    const CardReferences references = ReferencesOf(swinging);
    const double own = std::log(2.0) * 1.0483;
    const double pooled = 0.05; // the median of the 90 pairs is 0, the least spread is taken
    EXPECT_NEAR(references.Of(0, AnswerInput::Click)->spread, std::sqrt((10 * own * own + 20 * pooled * pooled) / 30),
                1e-9);
    EXPECT_DOUBLE_EQ(references.Of(1, AnswerInput::Click)->spread, 0.05);

    // The spread of one new answer against the median of n: larger than the card's own, more so for a small n.
    const CardReference few{2000.0, 0.25, 3};
    const CardReference many{2000.0, 0.25, 20};
    EXPECT_GT(few.DifferenceSpread(1), many.DifferenceSpread(1));
    EXPECT_GT(many.DifferenceSpread(1), 0.25);
    EXPECT_LT(many.DifferenceSpread(4), many.DifferenceSpread(1));
}

// An answer's cost against the usual: its time's ratio in logarithms, within a third and three times the usual;
// a miss at least twice the usual.
TEST(CardTimes, TheCostOfAnAnswer)
{
    struct Case
    {
        CardAnswer answer;
        double cost;
    };
    const Case cases[] = {
        {AnswerOf(0, 2000), 0.0},
        {AnswerOf(0, 4000), std::log(2.0)},
        {AnswerOf(0, 1000), -std::log(2.0)},
        {AnswerOf(0, 60000), std::log(3.0)},
        {AnswerOf(0, std::numeric_limits<std::uint32_t>::max()), std::log(3.0)},
        {AnswerOf(0, 0), -std::log(3.0)},
        {AnswerOf(0, 500, AnswerInput::Key, true), std::log(2.0)},
        {AnswerOf(0, 5000, AnswerInput::Click, true), std::log(2.5)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LogCost(c.answer, 2000.0), c.cost, 1e-12) << c.answer.milliseconds;
}
}
