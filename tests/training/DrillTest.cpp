#include "training/Drill.hpp"

#include "cards/Deal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <set>

namespace
{
using O = ObjectCode;

CardAnswer Answer(std::uint32_t card, std::uint32_t milliseconds, std::size_t wrongClicks = 0)
{
    const ObjectCode answer = CARD_ANSWERS[card];
    return {card, answer, CardClause(static_cast<int>(card)), milliseconds,
            std::vector<ObjectCode>(wrongClicks, answer == O::Ghost ? O::Book : O::Ghost)};
}

// Games of the scored deal's cards 0 to 24, each answered in the time the function gives it.
std::vector<GameRecord> Log(std::size_t games, std::uint32_t (*time)(std::uint32_t card))
{
    std::vector<GameRecord> log(games);
    for (GameRecord& game : log)
    {
        for (std::uint32_t card = 0; card < CARDS_PER_GAME; ++card)
            game.cards.push_back(Answer(card, time(card)));
    }
    return log;
}

bool Even(const std::array<double, CARD_COUNT>& weights)
{
    return std::all_of(weights.begin(), weights.end(), [](double w) { return w == 1.0; });
}

TEST(Drill, LogsWithNothingToGoOnWeighEveryCardAlike)
{
    GameRecord foreign;
    CardAnswer outOfDeck = Answer(3, 2000);
    outOfDeck.card = 60;
    CardAnswer noObject = Answer(4, 2000);
    noObject.answer = static_cast<ObjectCode>(9);
    CardAnswer noClause = Answer(5, 2000);
    noClause.clause = static_cast<AnswerClause>(0);
    foreign.cards = {outOfDeck, noObject, noClause};

    EXPECT_TRUE(Even(DrillWeights({}))) << "an empty log";
    EXPECT_TRUE(Even(DrillWeights({GameRecord{}}))) << "a game without cards";
    EXPECT_TRUE(Even(DrillWeights({foreign}))) << "answers naming no card, object or clause of the deck";
    EXPECT_TRUE(Even(DrillWeights(Log(3, [](std::uint32_t) { return 0u; })))) << "every answer in no time";
    // Every played card equally quick: the cards never played (25 to 59) count as average too.
    EXPECT_TRUE(Even(DrillWeights(Log(20, [](std::uint32_t) { return 1800u; })))) << "all alike";

    // A slow card before the last thousand games, more than the program keeps, counts for nothing.
    std::vector<GameRecord> overlong = Log(3, [](std::uint32_t card) { return card == 8 ? 9000u : 1800u; });
    const std::vector<GameRecord> kept = Log(LOG_GAMES_KEPT, [](std::uint32_t) { return 1800u; });
    overlong.insert(overlong.end(), kept.begin(), kept.end());
    EXPECT_TRUE(Even(DrillWeights(overlong))) << "games past the thousand kept";
}

TEST(Drill, SlowAndWrongCardsWeighMoreAndEveryCardStaysPossible)
{
    // Card 8 (book, clause 2) is slow; card 14 has the same object and clause.
    const auto slow = DrillWeights(Log(20, [](std::uint32_t card) { return card == 8 ? 6000u : 2000u; }));
    EXPECT_GT(slow[8], slow[14]);
    EXPECT_GT(slow[8], 1.0);

    // Wrong clicks cost like time: card 8 answered as fast as the others but wrongly first.
    std::vector<GameRecord> wrong = Log(20, [](std::uint32_t) { return 2000u; });
    for (GameRecord& game : wrong)
        game.cards[8] = Answer(8, 2000, 2);
    const auto clumsy = DrillWeights(wrong);
    EXPECT_GT(clumsy[8], clumsy[14]);

    // One card far quicker than the rest, one far slower, an answer of hours: all weights stay in bounds.
    const auto extreme = DrillWeights(Log(20, [](std::uint32_t card) {
        return card == 0 ? 1u : card == 1 ? 4294967295u : 3000u;
    }));
    for (int card = 0; card < CARD_COUNT; ++card)
    {
        EXPECT_GE(extreme[card], DRILL_LEAST_WEIGHT) << "card " << card;
        EXPECT_LE(extreme[card], DRILL_MOST_WEIGHT) << "card " << card;
    }
}

TEST(Drill, ADealIsTwentyFiveDifferentCardsOfTheDeckFixedByItsSeed)
{
    std::array<double, CARD_COUNT> odd;
    odd.fill(1.0);
    odd[0] = std::numeric_limits<double>::quiet_NaN();
    odd[1] = -3.0;
    odd[2] = std::numeric_limits<double>::infinity();
    odd[3] = 0.0;
    std::array<double, CARD_COUNT> even;
    even.fill(1.0);
    for (const auto& weights : {even, odd, DrillWeights(Log(20, [](std::uint32_t c) { return 1000 + 200 * c; }))})
    {
        for (std::uint32_t seed : {0u, 1u, 77u, 4294967295u})
        {
            const std::vector<std::uint32_t> deal = DrillDeal(weights, seed);
            ASSERT_EQ(deal.size(), DRILL_CARDS);
            EXPECT_EQ(std::set<std::uint32_t>(deal.begin(), deal.end()).size(), DRILL_CARDS) << "seed " << seed;
            EXPECT_LT(*std::max_element(deal.begin(), deal.end()), static_cast<std::uint32_t>(CARD_COUNT));
            EXPECT_EQ(DrillDeal(weights, seed), deal) << "seed " << seed;
        }
    }
    EXPECT_NE(DrillDeal(even, 1), DrillDeal(even, 2));
}

TEST(Drill, EvenWeightsDealEveryCardAndTheLightestStillComesUp)
{
    std::array<double, CARD_COUNT> even;
    even.fill(1.0);
    std::array<double, CARD_COUNT> lopsided;
    lopsided.fill(DRILL_MOST_WEIGHT);
    lopsided[59] = DRILL_LEAST_WEIGHT;
    std::array<int, CARD_COUNT> evenCount{};
    int lightest = 0;
    for (std::uint32_t seed = 0; seed < 3000; ++seed)
    {
        for (const std::uint32_t card : DrillDeal(even, seed))
            ++evenCount[card];
        const std::vector<std::uint32_t> deal = DrillDeal(lopsided, seed);
        lightest += static_cast<int>(std::count(deal.begin(), deal.end(), 59u));
    }
    // 3000 drills of 25 of 60 cards: 1250 each on average.
    for (int card = 0; card < CARD_COUNT; ++card)
    {
        EXPECT_GT(evenCount[card], 1100) << "card " << card;
        EXPECT_LT(evenCount[card], 1400) << "card " << card;
    }
    EXPECT_GT(lightest, 0);
}

// A player who takes twice as long over the book's cards gets them at least twice as often as an even
// deal gives them.
TEST(Drill, BookCardsTakingTwiceAsLongComeUpTwiceAsOften)
{
    const auto weights = DrillWeights(Log(20, [](std::uint32_t card) {
        return CARD_ANSWERS[card] == O::Book ? 4000u : 2000u;
    }));
    std::array<double, CARD_COUNT> even;
    even.fill(1.0);
    const auto books = [](const std::vector<std::uint32_t>& deal) {
        return std::count_if(deal.begin(), deal.end(),
                             [](std::uint32_t card) { return CARD_ANSWERS[card] == O::Book; });
    };
    long drilled = 0;
    long evenly = 0;
    for (std::uint32_t seed = 0; seed < 2000; ++seed)
    {
        drilled += books(DrillDeal(weights, seed));
        evenly += books(DrillDeal(even, seed));
    }
    const double ratio = static_cast<double>(drilled) / static_cast<double>(evenly);
    std::cout << "book-answer cards: " << drilled << " drilled against " << evenly << " evenly, ratio " << ratio
              << "\n";
    EXPECT_GE(ratio, 2.0);
}

TEST(Drill, TheSummaryComparesWithTheScoredGamesAndNamesTheCardsThatGainedMost)
{
    // Scored: card 0 (ghost, clause 1) 3000 ms, card 1 (book, clause 1) 2000, card 3 (bottle, clause 2) 4000,
    // card 4 (bottle, clause 2) 5000, card 5 (mouse, clause 2) 2500, card 6 (mouse, clause 2) 1000.
    std::vector<GameRecord> log(2);
    for (GameRecord& game : log)
        game.cards = {Answer(0, 3000), Answer(1, 2000), Answer(3, 4000), Answer(4, 5000), Answer(5, 2500),
                      Answer(6, 1000)};
    // A game older than the last twenty does not count.
    std::vector<GameRecord> longLog(TIME_SPENT_GAMES, log[0]);
    longLog.insert(longLog.begin(), GameRecord{{}, 0, 0, {Answer(0, 90000)}});
    // Drills in the log are not what a drill is measured against, however recent.
    std::vector<GameRecord> withDrills = log;
    withDrills.push_back(GameRecord{{}, 0, 0, {Answer(0, 100), Answer(3, 100), Answer(6, 9000)}, GameKind::Practice});
    withDrills.insert(withDrills.begin(), withDrills.back());

    const std::vector<CardAnswer> drill = {
        Answer(0, 1000), // 2000 gained
        Answer(1, 2500), // slower: not an improvement
        Answer(3, 3000), // 1000 gained
        Answer(4, 3000), // 2000 gained, a tie with card 0
        Answer(5, 1500), // 1000 gained, a tie with card 3
        Answer(58, 500), // never scored
        Answer(6, 200, 1), // quicker, but wrong: not an improvement
    };
    for (const auto& scored : {log, longLog, withDrills})
    {
        const DrillSummary summary = SummariseDrill(drill, scored);
        EXPECT_EQ(summary.improved,
                  (std::vector<ImprovedCard>{{0, 3000, 1000}, {4, 5000, 3000}, {3, 4000, 3000}}));
        EXPECT_EQ(summary.drill.byObject[static_cast<int>(O::Bottle) - 1], (MeanTime{3000, 2}));
        EXPECT_EQ(summary.scored.byObject[static_cast<int>(O::Bottle) - 1].milliseconds, 4500u);
        EXPECT_EQ(summary.scored.byObject[static_cast<int>(O::Mouse) - 1].milliseconds, 1750u);
        EXPECT_EQ(summary.drill.byClause[0], (MeanTime{1750, 2}));
    }
    EXPECT_TRUE(SummariseDrill({}, {}).improved.empty());
    EXPECT_EQ(SummariseDrill({}, log).drill.byClause[1], (MeanTime{}));
}
}
