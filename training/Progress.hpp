#pragma once

#include "training/TrainingLog.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the progress screen shows, worked out from the training log (oldest game first). Means are rounded
// to the nearest whole millisecond or thousandth, halves up.

// The games of the score chart, the games of a moving average, and the games whose answer times are summed.
constexpr std::size_t SCORE_CHART_GAMES = 50;
constexpr std::size_t MOVING_AVERAGE_GAMES = 10;
constexpr std::size_t TIME_SPENT_GAMES = 20;
constexpr std::size_t SLOWEST_CARDS_SHOWN = 3;

// How the screens name the answer objects (index code - 1) and the clauses (index clause - 1) beside their times.
inline constexpr std::array<const char16_t*, 5> OBJECT_LABELS = {u"привидение", u"мышь", u"кресло", u"бутылка",
                                                                 u"книга"};
inline constexpr std::array<const char16_t*, 2> CLAUSE_LABELS = {u"в своём цвете", u"нет на карте"};

// One bar of the last game's chart.
struct AnswerBar
{
    std::uint32_t milliseconds = 0;
    std::uint32_t wrongClicks = 0;

    bool operator==(const AnswerBar& other) const
    {
        return milliseconds == other.milliseconds && wrongClicks == other.wrongClicks;
    }
};

// The answers of the last game in the order played; none for an empty log.
std::vector<AnswerBar> LastGameBars(const std::vector<GameRecord>& log);

// The scores of the last SCORE_CHART_GAMES games, oldest first; the mean of each with the games before it,
// up to MOVING_AVERAGE_GAMES in all (fewer at the start of the log); and the best score of the whole log.
struct ScoreProgress
{
    std::vector<std::uint32_t> scores;
    std::vector<std::uint32_t> averages;
    std::uint32_t best = 0;
};

ScoreProgress ScoresOfLastGames(const std::vector<GameRecord>& log);

// A mean answer time and how many answers it is taken over; 0 and 0 for none.
struct MeanTime
{
    std::uint32_t milliseconds = 0;
    std::uint32_t answers = 0;

    bool operator==(const MeanTime& other) const
    {
        return milliseconds == other.milliseconds && answers == other.answers;
    }
};

// A card and its mean answer time.
struct SlowCard
{
    std::uint32_t card = 0;
    std::uint32_t milliseconds = 0;

    bool operator==(const SlowCard& other) const { return card == other.card && milliseconds == other.milliseconds; }
};

// Over the last TIME_SPENT_GAMES games: the mean answer time for each answer object (index code - 1) and
// each clause (index clause - 1), and the slowest cards by mean time, slowest first, a tie to the lower card.
struct TimeSpent
{
    std::array<MeanTime, 5> byObject;
    std::array<MeanTime, 2> byClause;
    std::vector<SlowCard> slowest;
};

TimeSpent WhereTheTimeGoes(const std::vector<GameRecord>& log);

// The practice drills' figures, over the last TIME_SPENT_GAMES drills: how many drills that is, the mean time of
// their right answers for each clause (index clause - 1), and their misses out of all their answers; a miss is
// counted beside the times, never as one.
struct PracticeFigures
{
    std::uint32_t drills = 0;
    std::array<MeanTime, 2> byClause;
    std::uint32_t misses = 0;
    std::uint32_t answers = 0;

    bool operator==(const PracticeFigures& other) const
    {
        return drills == other.drills && byClause == other.byClause && misses == other.misses
               && answers == other.answers;
    }
};

PracticeFigures PracticeOf(const std::vector<GameRecord>& drills);

// Over the whole log: the games, their mean score in thousandths, and the answers given at the first click
// out of all answers.
struct Totals
{
    std::uint32_t games = 0;
    std::uint32_t meanScore = 0;
    std::uint32_t firstClickAnswers = 0;
    std::uint32_t answers = 0;

    bool operator==(const Totals& other) const
    {
        return games == other.games && meanScore == other.meanScore && firstClickAnswers == other.firstClickAnswers
               && answers == other.answers;
    }
};

Totals TotalsOf(const std::vector<GameRecord>& log);

// A count and the noun that goes with it, in the form Russian gives it after a number: "1 игру", "3 игры",
// "5 игр", "21 игру" (one for 1, 21, 31 but 11; few for 2 to 4, 22 to 24 but 12 to 14; many for the rest).
std::u16string CountedText(std::uint64_t count, const char16_t* one, const char16_t* few, const char16_t* many);

// The change a ratio of two times makes, in whole percent, rounded: its size alone (0.81 is "19") and with its
// sign (0.81 is "−19", 1.07 is "+7", 0.999 is "0").
std::u16string PercentChange(double ratio);
std::u16string SignedPercentChange(double ratio);

// Thousandths (milliseconds, or thousandths of a point) as whole units with one decimal after a comma,
// rounded to the nearest tenth, halves up: 1250 is "1,3".
std::u16string TenthsText(std::uint32_t thousandths);
