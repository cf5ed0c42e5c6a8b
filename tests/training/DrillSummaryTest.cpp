// The drill's summary as the claims it makes: simulated players, over many seeds, who learn nothing must not be
// told they improved, and those who do must be; and the figures it shows are over right answers of the same
// cards with the same input.

#include "training/Drill.hpp"

#include "cards/Deal.hpp"
#include "support/SimulatedPlayer.hpp"

#include <gtest/gtest.h>

#include <iostream>

namespace
{
using O = ObjectCode;

// Whether the summary tells the player of any improvement: the drill as a whole, a row, or a card.
bool ClaimsImprovement(const DrillSummary& summary)
{
    bool claimed = summary.all.verdict == Verdict::Quicker || !summary.improved.empty();
    for (const SummaryRow& row : summary.byObject)
        claimed = claimed || row.verdict == Verdict::Quicker;
    for (const SummaryRow& row : summary.byClause)
        claimed = claimed || row.verdict == Verdict::Quicker;
    return claimed;
}

// Twenty scored games of the game's cards, each clicked in 2 s, and a drill of these answers.
DrillSummary Summed(const std::vector<CardAnswer>& answers)
{
    std::vector<GameRecord> log(20);
    for (GameRecord& game : log)
    {
        for (std::uint32_t card = 0; card < CARDS_PER_GAME; ++card)
            game.cards.push_back(AnswerOf(card, 2000, AnswerInput::Click, false));
    }
    GameRecord drill;
    drill.kind = GameKind::Practice;
    drill.cards = answers;
    return SummariseDrill(drill, ReferencesOf(log));
}

// The figures are over right answers, misses counted beside them: seventeen quick wrong answers make no row
// quicker. A card is compared only with its own answers given the same way: clicks on the game's cards are,
// keys and the cards the game never deals are not.
TEST(DrillSummary, TheFiguresAreOverRightAnswersOfTheSameCardsWithTheSameInput)
{
    std::vector<CardAnswer> mostlyWrong;
    for (std::uint32_t k = 0; k < 17; ++k)
        mostlyWrong.push_back(AnswerOf(k, 300, AnswerInput::Click, true));
    for (std::uint32_t k = 17; k < 25; ++k)
        mostlyWrong.push_back(AnswerOf(k, 2000, AnswerInput::Click, false));
    const DrillSummary wrong = Summed(mostlyWrong);
    EXPECT_EQ(wrong.all.misses, 17u);
    EXPECT_EQ(wrong.all.right, (MeanTime{2000, 8}));
    EXPECT_EQ(wrong.all.compared, (MeanTime{2000, 8}));
    EXPECT_EQ(wrong.all.usual, 2000u);
    EXPECT_FALSE(ClaimsImprovement(wrong));
    std::uint32_t misses = 0;
    for (const SummaryRow& row : wrong.byObject)
    {
        misses += row.misses;
        EXPECT_NE(row.verdict, Verdict::Quicker);
        if (row.right.answers > 0)
        {
            EXPECT_EQ(row.right.milliseconds, 2000u);
        }
    }
    EXPECT_EQ(misses, 17u);

    // Keys, and the other cards, have nothing to be compared with: their times are shown, no verdict.
    std::vector<CardAnswer> uncompared;
    for (std::uint32_t k = 0; k < 20; ++k)
        uncompared.push_back(AnswerOf(k, 1000, AnswerInput::Key, false));
    for (std::uint32_t card = 25; card < 30; ++card)
        uncompared.push_back(AnswerOf(card, 1000, AnswerInput::Click, false));
    const DrillSummary nothing = Summed(uncompared);
    EXPECT_EQ(nothing.all.verdict, Verdict::None);
    EXPECT_EQ(nothing.all.right, (MeanTime{1000, 25}));
    EXPECT_EQ(nothing.all.compared.answers, 0u);
    EXPECT_TRUE(nothing.improved.empty());

    // Clicked in 1.5 s, every compared card is quicker beyond doubt: at most three shown, the largest gain first.
    std::vector<CardAnswer> quick;
    for (std::uint32_t k = 0; k < 25; ++k)
        quick.push_back(AnswerOf(k, k == 4 ? 1000 : 1500, AnswerInput::Click, false));
    const DrillSummary quicker = Summed(quick);
    EXPECT_EQ(quicker.all.verdict, Verdict::Quicker);
    EXPECT_LT(quicker.ratioLow, quicker.ratio);
    EXPECT_LT(quicker.ratio, quicker.ratioHigh);
    EXPECT_LT(quicker.ratioHigh, 1.0);
    EXPECT_EQ(quicker.improved, (std::vector<ImprovedCard>{{4, 2000, 1000}, {0, 2000, 1500}, {1, 2000, 1500}}));
}

// A player of this seed whose cards differ in speed as a player's do, after 20 scored games and as many drills
// by keys.
CSimulatedPlayer Player(std::uint32_t seed, std::vector<GameRecord>& log, std::size_t keyDrills)
{
    CSimulatedPlayer player(seed, 1800.0);
    for (std::uint32_t card = 0; card < CARD_COUNT; ++card)
        player.TrueTime(card) *= 1.0 + 0.1 * (card % 7);
    log = PlayGames(player, 20);
    for (std::size_t k = 0; k < keyDrills; ++k)
        log.push_back(player.PlayDrill(log, seed * 7919 + static_cast<std::uint32_t>(k), AnswerInput::Key));
    return player;
}

struct ClaimCase
{
    const char* what;
    AnswerInput input;   // of the drill summed up
    double learnedShare; // the drilled cards' time in it
    double leastShare;   // of the drills that claim an improvement
    double mostShare;
};

// Over as many players: one drill each, summed up against the log before it, after 20 scored games and as many
// drills by keys. A player who learns nothing gives the drilled cards the time it always had; a learner is 20 %
// quicker on them.
void ExpectClaims(const std::vector<ClaimCase>& cases, std::uint32_t players, std::size_t keyDrills)
{
    std::vector<std::uint32_t> claims(cases.size());
    for (std::uint32_t seed = 1; seed <= players; ++seed)
    {
        std::vector<GameRecord> log;
        const CSimulatedPlayer before = Player(seed, log, keyDrills);
        const CardReferences references = ReferencesOf(log);
        for (std::size_t i = 0; i < cases.size(); ++i)
        {
            CSimulatedPlayer player = before;
            player.learnedShare = cases[i].learnedShare;
            player.drillsToLearn = 0;
            const GameRecord drill = player.PlayDrill(log, seed, cases[i].input);
            claims[i] += ClaimsImprovement(SummariseDrill(drill, references)) ? 1 : 0;
        }
    }
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(cases[i].what);
        const double share = static_cast<double>(claims[i]) / players;
        std::cout << cases[i].what << ": " << claims[i] << " of " << players << " drills claim an improvement\n";
        EXPECT_GE(share, cases[i].leastShare);
        EXPECT_LE(share, cases[i].mostShare);
    }
}

// Clicks are measured against the scored games; keys, 20 % quicker than clicks, never against them.
TEST(DrillSummary, ImprovementIsClaimedForPlayersWhoImprovedAndNotForOthers)
{
    ExpectClaims({{"no learning, clicks against the scored games", AnswerInput::Click, 1.0, 0.0, 0.05},
                  {"20 % quicker, clicks against the scored games", AnswerInput::Click, 0.8, 0.9, 1.0},
                  {"no learning, keys with only the scored games before", AnswerInput::Key, 1.0, 0.0, 0.0}},
                 1000, 0);
}

// Keys are measured against the earlier drills by keys alone.
TEST(DrillSummary, ImprovementByKeysIsClaimedAgainstEarlierDrillsByKeys)
{
    ExpectClaims({{"no learning, keys against earlier drills by keys", AnswerInput::Key, 1.0, 0.0, 0.05},
                  {"20 % quicker, keys against earlier drills by keys", AnswerInput::Key, 0.8, 0.9, 1.0}},
                 400, 20);
}
}
