#pragma once

#include "cards/AnswerClause.hpp"
#include "cards/CardDeck.hpp"
#include "training/Progress.hpp"
#include "training/TrainingLog.hpp"

#include <array>
#include <cstdint>
#include <vector>

// The practice drill: 25 cards of the whole deck, dealt so that what the player answers slowly or wrongly
// comes up more often, and its summary against the player's scored games.

constexpr std::uint32_t DRILL_CARDS = 25;

// The cost of one answer: its time, and this much more for each wrong click before it (counted up to
// DRILL_WRONG_COUNTED), its time counted up to DRILL_LONGEST_COUNTED so one long pause does not rule the drill.
constexpr std::uint32_t DRILL_WRONG_CLICK_MS = 1500;
constexpr std::uint32_t DRILL_WRONG_COUNTED = 5;
constexpr std::uint32_t DRILL_LONGEST_COUNTED = 30000;

// The weight of each card, by card number, in the drill's deal. A card's slowness is the product of three
// ratios of mean cost to the whole log's mean: of its own answers (pulled towards the mean by two average
// answers, so a card never played counts as average), of the cards with its answer object, and of those
// with its clause; the weight is that slowness cubed, kept within [DRILL_LEAST_WEIGHT, DRILL_MOST_WEIGHT] so
// every card stays possible. Scored games and drills alike count, only the last LOG_GAMES_KEPT of them. An empty log, or one without a usable
// answer, weighs every card 1.
constexpr double DRILL_LEAST_WEIGHT = 0.125;
constexpr double DRILL_MOST_WEIGHT = 16.0;
std::array<double, CARD_COUNT> DrillWeights(const std::vector<GameRecord>& log);

// DRILL_CARDS different card numbers drawn one after another, each with a chance in proportion to its
// weight among the cards not yet drawn; one seed always gives one deal. A weight that is not a positive
// finite number counts as 1.
std::vector<std::uint32_t> DrillDeal(const std::array<double, CARD_COUNT>& weights, std::uint32_t seed);

// A card the drill answered right, and quicker than its mean in the scored games.
struct ImprovedCard
{
    std::uint32_t card = 0;
    std::uint32_t before = 0; // its mean time over the last TIME_SPENT_GAMES scored games, ms
    std::uint32_t now = 0;    // its time in the drill, ms

    bool operator==(const ImprovedCard& other) const
    {
        return card == other.card && before == other.before && now == other.now;
    }
};

constexpr std::size_t IMPROVED_CARDS_SHOWN = 3;

// The end of a drill: its mean times by answer object and clause beside those of the last TIME_SPENT_GAMES
// scored games, and up to IMPROVED_CARDS_SHOWN cards that gained the most time on their scored mean, the
// largest gain first, a tie to the lower card.
struct DrillSummary
{
    TimeSpent drill;
    TimeSpent scored;
    std::vector<ImprovedCard> improved;
};

DrillSummary SummariseDrill(const std::vector<CardAnswer>& answers, const std::vector<GameRecord>& log);
