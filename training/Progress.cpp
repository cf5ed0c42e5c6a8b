/*
 * Reduces vectors of game records to the plain numbers and strings that a screen can lay out. Each
 * figure is computed afresh from the log passed in, and no state is kept between calls. The
 * functions over recent games find their first index with one helper and walk to the end of the
 * log, so they rely on the newest game being last. Times are gathered in 64-bit sums and become
 * rounded means only at the end, so rounding errors do not add up. The text functions work in
 * integers once a value is rounded, which keeps the digits exact.
 */
#include "training/Progress.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
std::uint32_t RoundedMean(std::uint64_t sum, std::uint64_t count)
{
    // Half the count added before the truncating division rounds to nearest: 5 over 2 gives (5 +
    // 1) / 2 = 3. A count of zero gives 0 instead of a division by zero.
    return count == 0 ? 0 : static_cast<std::uint32_t>((sum + count / 2) / count);
}

// The first of the last n games of the log.
std::size_t FirstOfLast(const std::vector<GameRecord>& log, std::size_t n)
{
    // The sizes are unsigned, so a log shorter than n must be caught before the subtraction, which
    // would wrap.
    return log.size() > n ? log.size() - n : 0;
}

// The sum is 64-bit because a single time may nearly fill 32 bits; the mean fits in 32 again,
// being no larger than the longest time.
struct Sum
{
    std::uint64_t milliseconds = 0;
    std::uint32_t answers = 0;

    void Add(std::uint32_t time)
    {
        milliseconds += time;
        ++answers;
    }

    MeanTime Mean() const { return {RoundedMean(milliseconds, answers), answers}; }
};
}

std::vector<AnswerBar> LastGameBars(const std::vector<GameRecord>& log)
{
    std::vector<AnswerBar> bars;
    if (log.empty())
        return bars;
    for (const CardAnswer& card : log.back().cards)
        bars.push_back({card.milliseconds, static_cast<std::uint32_t>(card.wrong.size())});
    return bars;
}

ScoreProgress ScoresOfLastGames(const std::vector<GameRecord>& log)
{
    ScoreProgress progress;
    // The whole log is searched, so the best may be higher than every score on the chart.
    for (const GameRecord& game : log)
        progress.best = std::max(progress.best, game.score);
    for (std::size_t at = FirstOfLast(log, SCORE_CHART_GAMES); at < log.size(); ++at)
    {
        // At index 12 the window is 3 to 12, ten games; at index 4 it is 0 to 4, five games. It
        // may reach back before the first charted game.
        const std::size_t from = at + 1 > MOVING_AVERAGE_GAMES ? at + 1 - MOVING_AVERAGE_GAMES : 0;
        std::uint64_t sum = 0;
        for (std::size_t k = from; k <= at; ++k)
            sum += log[k].score;
        progress.scores.push_back(log[at].score);
        progress.averages.push_back(RoundedMean(sum, at + 1 - from));
    }
    return progress;
}

TimeSpent WhereTheTimeGoes(const std::vector<GameRecord>& log)
{
    std::array<Sum, 5> byObject;
    std::array<Sum, 2> byClause;
    std::map<std::uint32_t, Sum> byCard;
    for (std::size_t at = FirstOfLast(log, TIME_SPENT_GAMES); at < log.size(); ++at)
    {
        for (const CardAnswer& card : log[at].cards)
        {
            // Codes start at 1, array slots at 0; a code of 0 would index outside the array.
            byObject[static_cast<std::size_t>(card.answer) - 1].Add(card.milliseconds);
            byClause[static_cast<std::size_t>(card.clause) - 1].Add(card.milliseconds);
            byCard[card.card].Add(card.milliseconds);
        }
    }
    TimeSpent spent;
    for (std::size_t i = 0; i < byObject.size(); ++i)
        spent.byObject[i] = byObject[i].Mean();
    for (std::size_t i = 0; i < byClause.size(); ++i)
        spent.byClause[i] = byClause[i].Mean();
    for (const auto& [card, sum] : byCard)
        spent.slowest.push_back({card, sum.Mean().milliseconds});
    // The map hands the cards over in ascending order, which a stable sort keeps among equal times.
    std::stable_sort(spent.slowest.begin(), spent.slowest.end(),
                     [](const SlowCard& a, const SlowCard& b) { return a.milliseconds > b.milliseconds; });
    // Resizing only when too long matters: a shorter list would be padded with zero cards.
    if (spent.slowest.size() > SLOWEST_CARDS_SHOWN)
        spent.slowest.resize(SLOWEST_CARDS_SHOWN);
    return spent;
}

PracticeFigures PracticeOf(const std::vector<GameRecord>& drills)
{
    PracticeFigures figures;
    std::array<Sum, 2> byClause;
    for (std::size_t at = FirstOfLast(drills, TIME_SPENT_GAMES); at < drills.size(); ++at)
    {
        ++figures.drills;
        for (const CardAnswer& card : drills[at].cards)
        {
            ++figures.answers;
            // A card with any wrong click adds to the misses and leaves its time out of the means.
            if (!card.wrong.empty())
                ++figures.misses;
            else
                byClause[static_cast<std::size_t>(card.clause) - 1].Add(card.milliseconds);
        }
    }
    for (std::size_t i = 0; i < byClause.size(); ++i)
        figures.byClause[i] = byClause[i].Mean();
    return figures;
}

Totals TotalsOf(const std::vector<GameRecord>& log)
{
    Totals totals;
    std::uint64_t scores = 0;
    for (const GameRecord& game : log)
    {
        scores += game.score;
        for (const CardAnswer& card : game.cards)
        {
            ++totals.answers;
            if (card.wrong.empty())
                ++totals.firstClickAnswers;
        }
    }
    totals.games = static_cast<std::uint32_t>(log.size());
    totals.meanScore = RoundedMean(scores, log.size());
    return totals;
}

std::u16string CountedText(std::uint64_t count, const char16_t* one, const char16_t* few, const char16_t* many)
{
    const std::uint64_t lastTwo = count % 100;
    const std::uint64_t last = count % 10;
    // The teens are tested first, as their last digit would mislead: 112 takes many, though 22
    // takes few.
    const char16_t* noun = lastTwo >= 11 && lastTwo <= 14 ? many : last == 1 ? one : last >= 2 && last <= 4 ? few : many;
    std::u16string text;
    for (const char c : std::to_string(count))
        text += static_cast<char16_t>(c);
    return text + u" " + noun;
}

std::u16string PercentChange(double ratio)
{
    // The added half makes the later truncation round; the cap keeps the conversion to an integer
    // in range, which is undefined beyond it.
    const double percent = std::abs(1.0 - ratio) * 100.0 + 0.5;
    std::u16string text;
    for (const char c : std::to_string(static_cast<std::uint64_t>(std::min(percent, 1e9))))
        text += static_cast<char16_t>(c);
    return text;
}

std::u16string SignedPercentChange(double ratio)
{
    const std::u16string size = PercentChange(ratio);
    // The sign is chosen after rounding, so 1.004 gives a bare "0".
    return size == u"0" ? size : (ratio < 1.0 ? u"−" : u"+") + size;
}

std::u16string TenthsText(std::uint32_t thousandths)
{
    // Widened first so that adding 50 cannot wrap. Rounding before the split lets a carry reach
    // the whole units: 1960 becomes 20 tenths, "2,0".
    const std::uint64_t tenths = (static_cast<std::uint64_t>(thousandths) + 50) / 100;
    std::u16string text;
    for (const char c : std::to_string(tenths / 10))
        text += static_cast<char16_t>(c);
    return text + u',' + static_cast<char16_t>(u'0' + tenths % 10);
}
