#pragma once

#include "cards/CardDeck.hpp"
#include "training/TrainingLog.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// What the training log says about the player's times, the plain statistics the drill, its summary and the
// proof of the progress screen are built on. A time is only ever compared with times of the same input: a key
// needs no travel of the mouse, so an answer by keys is quicker than the same answer by mouse. Only answers
// right at the first click count as times; an answer with a wrong click before it is a miss.

// The ways of answering whose times are compared, each only with its own: clicks and keys (an answer whose input
// was not recorded is compared with nothing). Arrays by input are indexed by the input's value.
constexpr std::size_t ANSWER_INPUTS = 3;

// Whether the answer is right at the first click.
bool IsRight(const CardAnswer& answer);

// The middle value: the mean of the two middle ones for an even count. For at least one value.
double MedianOf(std::vector<double> values);

// Games and drills further back count for less: each weighs half as much as one HALF_LIFE_GAMES entries later.
constexpr double HALF_LIFE_GAMES = 10.0;

// The weight of a log entry this many entries before the last one.
double RecencyWeight(std::size_t age);

// The player's usual time with each input: the median time of the right answers in the whole log, each
// weighted by its recency; nothing for an input without a right answer.
struct UsualTimes
{
    std::array<std::optional<double>, ANSWER_INPUTS> milliseconds;

    std::optional<double> Of(AnswerInput input) const { return milliseconds[static_cast<std::size_t>(input)]; }
};

UsualTimes UsualTimesOf(const std::vector<GameRecord>& log);

// A card's recent right answers with one input, the reference a new answer is measured against: their median,
// and its usual spread (the spread of the natural logarithm of its times, from the card's own answers pulled
// towards the spread of all the player's cards with that input). Clicks are taken from the scored games, which is
// where the player wants to be quick; keys from earlier drills, the only place keys answer. A card needs
// REFERENCE_LEAST right answers to have a reference.
constexpr std::size_t REFERENCE_ANSWERS = 20;
constexpr std::size_t REFERENCE_LEAST = 3;

struct CardReference
{
    double median = 0.0; // ms
    double spread = 0.0; // of ln(ms)
    std::size_t answers = 0;

    // The spread of the difference between the mean logarithm of this many new answers' times and the
    // logarithm of the median.
    double DifferenceSpread(std::size_t newAnswers) const;
};

// Every card's reference for each input, as the log stands; a card without enough answers has none.
struct CardReferences
{
    std::array<std::array<std::optional<CardReference>, ANSWER_INPUTS>, CARD_COUNT> byCard;
    // How many scored games (for clicks) or drills (for keys) the references were taken from.
    std::array<std::size_t, ANSWER_INPUTS> games{};

    const std::optional<CardReference>& Of(std::uint32_t card, AnswerInput input) const
    {
        return byCard[card][static_cast<std::size_t>(input)];
    }
};

CardReferences ReferencesOf(const std::vector<GameRecord>& log);

// The cost of one answer against the usual time of its input, as the natural logarithm of the ratio: a right
// answer's time at most SLOWEST_RATIO and at least 1 / SLOWEST_RATIO times the usual, so one long answer (a
// player called away) counts no more than a slow one; a miss counts as MISS_RATIO times the usual, or its time
// when that is longer.
constexpr double SLOWEST_RATIO = 3.0;
constexpr double MISS_RATIO = 2.0;
double LogCost(const CardAnswer& answer, double usual);

// A card's box, from 1 to CARD_BOXES: every card starts in the first; each game or drill that shows it moves it
// up a box when every answer to it there was right and within the usual time, down a box when one was slow, and
// back to the first when one was a miss. The usual times are the log's.
constexpr int CARD_BOXES = 4;
std::array<int, CARD_COUNT> CardBoxes(const std::vector<GameRecord>& log, const UsualTimes& usual);

// Each card's slowness: the mean of LogCost over its answers, each weighted by its recency, pulled towards an
// average card by SLOWNESS_PRIOR_ANSWERS average answers; 0 for a card never answered. The usual times are the
// log's.
constexpr double SLOWNESS_PRIOR_ANSWERS = 3.0;
std::array<double, CARD_COUNT> CardSlowness(const std::vector<GameRecord>& log, const UsualTimes& usual);
