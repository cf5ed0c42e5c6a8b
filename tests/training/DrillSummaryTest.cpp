// The drill's summary as the claims it makes: simulated players, over many seeds, who learn nothing must not be
// told they improved, and those who do must be; and the figures it shows are over right answers of the same
// cards with the same input.

#include "training/Drill.hpp"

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

constexpr std::uint32_t DRILLS = 1000;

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

// Over DRILLS players each: one drill, summed up against the log before it. A player who learns nothing gives
// the drilled cards the time it always had; a learner is 20 % quicker on them. Clicks are measured against the
// scored games; keys, 20 % quicker than clicks, against the earlier drills by keys only.
TEST(DrillSummary, ImprovementIsClaimedForPlayersWhoImprovedAndNotForOthers)
{
    struct Case
    {
        const char* what;
        std::size_t keyDrills;  // before the drill summed up
        AnswerInput input;      // of the drill summed up
        double learnedShare;    // the drilled cards' time in it
        double leastShare;      // of the drills that claim an improvement
        double mostShare;
    };
    const Case cases[] = {
        {"no learning, clicks against the scored games", 0, AnswerInput::Click, 1.0, 0.0, 0.05},
        {"20 % quicker, clicks against the scored games", 0, AnswerInput::Click, 0.8, 0.9, 1.0},
        // The scored games, all clicked, are no measure for keys.
        {"no learning, keys with only the scored games before", 0, AnswerInput::Key, 1.0, 0.0, 0.0},
        {"no learning, keys against earlier drills by keys", 20, AnswerInput::Key, 1.0, 0.0, 0.05},
        {"20 % quicker, keys against earlier drills by keys", 20, AnswerInput::Key, 0.8, 0.9, 1.0},
    };
    for (const std::size_t keyDrills : {0, 20})
    {
        std::vector<std::uint32_t> claims(std::size(cases));
        for (std::uint32_t seed = 1; seed <= DRILLS; ++seed)
        {
            std::vector<GameRecord> log;
            const CSimulatedPlayer before = Player(seed, log, keyDrills);
            const CardReferences references = ReferencesOf(log);
            for (std::size_t i = 0; i < std::size(cases); ++i)
            {
                if (cases[i].keyDrills != keyDrills)
                    continue;
                CSimulatedPlayer player = before;
                player.learnedShare = cases[i].learnedShare;
                player.drillsToLearn = 0;
                const GameRecord drill = player.PlayDrill(log, seed, cases[i].input);
                claims[i] += ClaimsImprovement(SummariseDrill(drill, references)) ? 1 : 0;
            }
        }
        for (std::size_t i = 0; i < std::size(cases); ++i)
        {
            if (cases[i].keyDrills != keyDrills)
                continue;
            SCOPED_TRACE(cases[i].what);
            const double share = static_cast<double>(claims[i]) / DRILLS;
            std::cout << cases[i].what << ": " << claims[i] << " of " << DRILLS << " drills claim an improvement\n";
            EXPECT_GE(share, cases[i].leastShare);
            EXPECT_LE(share, cases[i].mostShare);
        }
    }
}
}
