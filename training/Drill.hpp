#pragma once

#include "cards/AnswerClause.hpp"
#include "cards/CardDeck.hpp"
#include "training/CardTimes.hpp"
#include "training/Progress.hpp"
#include "training/TrainingLog.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

// The practice drill: 25 cards aimed at the game, dealt so that what the player answers slowly or wrongly comes
// up more often, a missed or slow card coming back a few cards later, and its summary against the player's
// usual times.

constexpr std::uint32_t DRILL_CARDS = 25;

// A drill answer is timed up to this: the player is thinking, or has gone.
constexpr std::uint32_t DRILL_LONGEST_COUNTED = 30000;

// Which cards a drill deals: by default mostly the CARDS_PER_GAME cards a scored game deals, at most
// DRILL_OTHER_CARDS of the rest (the rule practised on cards the game never shows); or the whole deck alike.
enum class DrillScope
{
    GameCards,
    WholeDeck,
};
constexpr std::uint32_t DRILL_OTHER_CARDS = 5;

// The weight of each card, by card number, in the drill's deal: the product of its slowness's share and its
// box's (see CardTimes.hpp). A card counts as slow or quick only beyond DRILL_EVEN_MARGIN (a quarter): within it,
// its slowness weighs 1, so that the noise of a few answers, or a weakness that is mostly gone, deals evenly;
// beyond it, its weight grows as its time. The first box weighs DRILL_BOX_WEIGHTS[0], the last the least.
// Scored games and drills alike count, only the last LOG_GAMES_KEPT of them; an empty log weighs every card
// alike.
constexpr double DRILL_EVEN_MARGIN = 0.22314355131420976; // ln 1.25
inline constexpr std::array<double, CARD_BOXES> DRILL_BOX_WEIGHTS = {2.0, 1.4, 1.0, 0.7};
std::array<double, CARD_COUNT> DrillWeights(const std::vector<GameRecord>& log);
std::array<double, CARD_COUNT> DrillWeights(const std::vector<GameRecord>& log, const UsualTimes& usual);

// A drill as it is played: which card is on show, from the deal's seed, the weights and the answers so far.
// A card is drawn with a chance in proportion to its weight among the cards of its group not yet dealt (a card
// of weight 0 never; once all are dealt, any but the one just shown); a card answered wrongly, or right but
// slower than the player's usual time with that input, comes back DRILL_REPEAT_GAP cards later, again and again
// until it is answered right within it, as long as the drill has room. In the default scope the other 35 cards
// are shown DRILL_OTHER_CARDS times at most in all, so at least 20 of the 25 are the game's. One seed and one
// set of answers always give one drill.
constexpr std::uint32_t DRILL_REPEAT_GAP = 4;
class CDrillCourse
{
public:
    CDrillCourse(const std::array<double, CARD_COUNT>& weights, DrillScope scope, const UsualTimes& usual,
                 std::uint32_t seed);

    // The card on show; the last card answered once the drill is over.
    std::uint32_t Card() const { return m_card; }

    // How many cards have been answered.
    std::uint32_t Position() const { return static_cast<std::uint32_t>(m_answers.size()); }

    bool Finished() const { return m_answers.size() == DRILL_CARDS; }

    // Notes the answer to the card on show and shows the next card.
    void Answer(const CardAnswer& answer);

    // The player's usual time with this input: the log's, or without one, the median of this drill's right
    // answers with it once it has REFERENCE_LEAST of them.
    std::optional<double> UsualTime(AnswerInput input) const;

    const std::vector<CardAnswer>& Answers() const { return m_answers; }

private:
    std::uint32_t NextCard();
    std::uint32_t DrawFresh(double groupDraw, double cardDraw);
    bool IsOther(std::uint32_t card) const;

    std::array<double, CARD_COUNT> m_weights;
    DrillScope m_scope;
    UsualTimes m_usual;
    std::mt19937 m_random;
    std::array<bool, CARD_COUNT> m_dealt{};
    std::array<std::optional<std::uint32_t>, DRILL_CARDS> m_comeBack; // the card due back at each position
    std::uint32_t m_otherLeft = DRILL_OTHER_CARDS;
    std::uint32_t m_card = 0;
    std::vector<CardAnswer> m_answers;
    std::array<std::vector<double>, ANSWER_INPUTS> m_rightTimes;
};

// The drill about to be dealt from this seed after the games and drills of the log: dealt by DrillWeights, with
// weight 0 for each card the trial of Proof.hpp holds back, against the log's usual times.
CDrillCourse NextDrill(const std::vector<GameRecord>& log, std::uint32_t seed, DrillScope scope);

// What a figure of the summary says against the usual: nothing to compare with, within the usual spread, or
// beyond it either way.
enum class Verdict
{
    None,
    Same,
    Quicker,
    Slower,
};

// A group of the drill's answers (an answer object, a clause, or all of them): its right answers, its misses,
// and its right answers that have a reference (the same card with the same input, CardTimes.hpp) with their
// mean time beside the mean of their references' medians.
struct SummaryRow
{
    MeanTime right;
    std::uint32_t misses = 0;
    MeanTime compared;      // the right answers with a reference
    std::uint32_t usual = 0; // the mean of their references' medians, ms
    Verdict verdict = Verdict::None;
};

// A card answered quicker than its reference by more than its usual spread allows by chance.
struct ImprovedCard
{
    std::uint32_t card = 0;
    std::uint32_t before = 0; // its reference's median, ms
    std::uint32_t now = 0;    // its mean time in the drill, ms

    bool operator==(const ImprovedCard& other) const
    {
        return card == other.card && before == other.before && now == other.now;
    }
};

constexpr std::size_t IMPROVED_CARDS_SHOWN = 3;

// How far beyond the usual spread a figure must lie to be called quicker or slower, in spreads of its own
// difference: for one card, for a row of cards, and for the drill as a whole, whose range (95 %) lies this many
// spreads either side of its mean. Between them a player who has not changed is told of a change in fewer than
// one drill of twenty (tests/training/DrillSummaryTest.cpp).
constexpr double CARD_CHANGE_SCORE = 3.3;
constexpr double ROW_CHANGE_SCORE = 3.0;
constexpr double DRILL_CHANGE_SCORE = 1.96;

// The end of a drill: its answers against the references of the log before it.
struct DrillSummary
{
    std::array<SummaryRow, 5> byObject; // by answer object code - 1
    std::array<SummaryRow, 2> byClause; // by clause - 1
    SummaryRow all;
    // The drill's right answers with a reference against their references: their ratio, and the range it lies
    // in with 95 % confidence, 1 being the usual; only when all.verdict is not None.
    double ratio = 1.0;
    double ratioLow = 1.0;
    double ratioHigh = 1.0;
    // Up to IMPROVED_CARDS_SHOWN cards, the largest gain first, a tie to the lower card.
    std::vector<ImprovedCard> improved;
};

DrillSummary SummariseDrill(const GameRecord& drill, const CardReferences& references);
