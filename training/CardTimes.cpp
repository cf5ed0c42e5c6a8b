#include "training/CardTimes.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// The spread of a normal distribution over the median of the absolute difference between two of its values.
constexpr double PAIRS_TO_SPREAD = 1.0483;
// However alike a card's times, its spread counts as at least this: times are read to the millisecond and a
// person is never that steady.
constexpr double LEAST_SPREAD = 0.05;
// The card's own spread counts as this many answers' worth against the spread of all the player's cards.
constexpr double POOLED_SPREAD_ANSWERS = 20.0;
constexpr double PI = 3.14159265358979323846;

// The first entry of the log that counts: a log longer than the program keeps is not its own writing.
std::size_t FirstCounted(const std::vector<GameRecord>& log)
{
    return log.size() > LOG_GAMES_KEPT ? log.size() - LOG_GAMES_KEPT : 0;
}

bool IsCard(const CardAnswer& answer)
{
    return answer.card < static_cast<std::uint32_t>(CARD_COUNT);
}

// Whether the answer's time can be compared with others: its input is recorded.
bool IsTimed(const CardAnswer& answer)
{
    return answer.input == AnswerInput::Click || answer.input == AnswerInput::Key;
}

std::size_t IndexOf(AnswerInput input)
{
    return static_cast<std::size_t>(input);
}

double LogOf(double milliseconds)
{
    return std::log(std::max(milliseconds, 1.0));
}

// The value below which half the weight lies.
double WeightedMedian(std::vector<std::pair<double, double>> valuesAndWeights)
{
    std::sort(valuesAndWeights.begin(), valuesAndWeights.end());
    double total = 0.0;
    for (const auto& entry : valuesAndWeights)
        total += entry.second;
    double below = 0.0;
    for (const auto& [value, weight] : valuesAndWeights)
    {
        below += weight;
        if (below >= total / 2.0)
            return value;
    }
    return valuesAndWeights.back().first;
}
}

double MedianOf(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    // The other middle value is the largest of those before it.
    return (*std::max_element(values.begin(), middle) + *middle) / 2.0;
}

bool IsRight(const CardAnswer& answer)
{
    return answer.wrong.empty();
}

double RecencyWeight(std::size_t age)
{
    return std::pow(0.5, static_cast<double>(age) / HALF_LIFE_GAMES);
}

UsualTimes UsualTimesOf(const std::vector<GameRecord>& log)
{
    std::array<std::vector<std::pair<double, double>>, ANSWER_INPUTS> times;
    for (std::size_t at = FirstCounted(log); at < log.size(); ++at)
    {
        const double weight = RecencyWeight(log.size() - 1 - at);
        for (const CardAnswer& answer : log[at].cards)
        {
            if (IsCard(answer) && IsTimed(answer) && IsRight(answer))
                times[IndexOf(answer.input)].emplace_back(answer.milliseconds, weight);
        }
    }
    UsualTimes usual;
    for (std::size_t input = 0; input < ANSWER_INPUTS; ++input)
    {
        if (!times[input].empty())
            usual.milliseconds[input] = std::max(WeightedMedian(times[input]), 1.0);
    }
    return usual;
}

// The mean of k answers varies 1 / k times as much as one answer, the median of n about π / 2n times.
double CardReference::DifferenceSpread(std::size_t newAnswers) const
{
    return spread * std::sqrt(1.0 / static_cast<double>(newAnswers) + PI / (2.0 * static_cast<double>(answers)));
}

CardReferences ReferencesOf(const std::vector<GameRecord>& log)
{
    // The last REFERENCE_ANSWERS right answers of each card with each input, newest first, and the games or
    // drills they come from.
    CardReferences references;
    std::array<std::array<std::vector<double>, ANSWER_INPUTS>, CARD_COUNT> recent;
    for (std::size_t at = log.size(); at-- > FirstCounted(log);)
    {
        std::array<bool, ANSWER_INPUTS> used{};
        for (auto answer = log[at].cards.rbegin(); answer != log[at].cards.rend(); ++answer)
        {
            // Clicks are measured in the scored games, keys in the drills.
            const bool counted = answer->input == AnswerInput::Key
                                 || (answer->input == AnswerInput::Click && log[at].kind == GameKind::Scored);
            if (!IsCard(*answer) || !IsRight(*answer) || !counted)
                continue;
            std::vector<double>& times = recent[answer->card][IndexOf(answer->input)];
            if (times.size() == REFERENCE_ANSWERS)
                continue;
            times.push_back(answer->milliseconds);
            used[IndexOf(answer->input)] = true;
        }
        for (std::size_t input = 0; input < ANSWER_INPUTS; ++input)
            references.games[input] += used[input] ? 1 : 0;
    }
    // An answer SLOWEST_RATIO times as long as the card's median, or as short, was a look away or a guess.
    for (auto& inputs : recent)
    {
        for (std::vector<double>& times : inputs)
        {
            if (times.empty())
                continue;
            const double median = MedianOf(times);
            times.erase(std::remove_if(times.begin(), times.end(),
                                       [&](double time) {
                                           return time >= SLOWEST_RATIO * median || time * SLOWEST_RATIO <= median;
                                       }),
                        times.end());
        }
    }

    for (std::size_t input = 0; input < ANSWER_INPUTS; ++input)
    {
        // The differences between each two answers of a card, whose median measures the spread without a
        // centre to be guessed first, as a median of few answers would be; pooled over the cards.
        std::vector<double> pooled;
        std::array<std::vector<double>, CARD_COUNT> differences;
        for (int card = 0; card < CARD_COUNT; ++card)
        {
            std::vector<double> logs;
            for (const double time : recent[card][input])
                logs.push_back(LogOf(time));
            for (std::size_t i = 0; i < logs.size(); ++i)
            {
                for (std::size_t j = i + 1; j < logs.size(); ++j)
                    differences[card].push_back(std::abs(logs[i] - logs[j]));
            }
            pooled.insert(pooled.end(), differences[card].begin(), differences[card].end());
        }
        if (pooled.empty())
            continue;
        const double pooledSpread = std::max(MedianOf(pooled) * PAIRS_TO_SPREAD, LEAST_SPREAD);
        for (int card = 0; card < CARD_COUNT; ++card)
        {
            const std::vector<double>& times = recent[card][input];
            if (times.size() < REFERENCE_LEAST)
                continue;
            const double n = static_cast<double>(times.size());
            const double own = MedianOf(differences[card]) * PAIRS_TO_SPREAD;
            const double spread = std::sqrt((n * own * own + POOLED_SPREAD_ANSWERS * pooledSpread * pooledSpread)
                                            / (n + POOLED_SPREAD_ANSWERS));
            references.byCard[card][input] =
                CardReference{MedianOf(times), std::max(spread, LEAST_SPREAD), times.size()};
        }
    }
    return references;
}

double LogCost(const CardAnswer& answer, double usual)
{
    const double most = std::log(SLOWEST_RATIO);
    const double ratio = std::clamp(LogOf(answer.milliseconds) - LogOf(usual), -most, most);
    return IsRight(answer) ? ratio : std::max(ratio, std::log(MISS_RATIO));
}

std::array<int, CARD_COUNT> CardBoxes(const std::vector<GameRecord>& log, const UsualTimes& usual)
{
    std::array<int, CARD_COUNT> boxes;
    boxes.fill(1);
    for (std::size_t at = FirstCounted(log); at < log.size(); ++at)
    {
        // What this game or drill showed of each card: nothing, all right and quick, a slow answer, a miss.
        enum class Shown
        {
            Not,
            Quick,
            Slow,
            Missed,
        };
        std::array<Shown, CARD_COUNT> shown;
        shown.fill(Shown::Not);
        for (const CardAnswer& answer : log[at].cards)
        {
            // A right answer without its input has no time to tell quick from slow.
            if (!IsCard(answer) || (IsRight(answer) && !IsTimed(answer)))
                continue;
            const std::optional<double> typical = usual.Of(answer.input);
            const Shown now = !IsRight(answer)                                      ? Shown::Missed
                              : typical && answer.milliseconds > *typical ? Shown::Slow
                                                                                    : Shown::Quick;
            shown[answer.card] = std::max(shown[answer.card], now);
        }
        for (int card = 0; card < CARD_COUNT; ++card)
        {
            if (shown[card] == Shown::Quick)
                boxes[card] = std::min(boxes[card] + 1, CARD_BOXES);
            else if (shown[card] == Shown::Slow)
                boxes[card] = std::max(boxes[card] - 1, 1);
            else if (shown[card] == Shown::Missed)
                boxes[card] = 1;
        }
    }
    return boxes;
}

std::array<double, CARD_COUNT> CardSlowness(const std::vector<GameRecord>& log, const UsualTimes& usual)
{
    std::array<double, CARD_COUNT> cost{};
    std::array<double, CARD_COUNT> weight{};
    for (std::size_t at = FirstCounted(log); at < log.size(); ++at)
    {
        const double recency = RecencyWeight(log.size() - 1 - at);
        for (const CardAnswer& answer : log[at].cards)
        {
            if (!IsCard(answer))
                continue;
            // Without a usual time to measure it by, a right answer says nothing; a miss is still a miss.
            const std::optional<double> typical = usual.Of(answer.input);
            if (!typical && IsRight(answer))
                continue;
            cost[answer.card] += recency * (typical ? LogCost(answer, *typical) : std::log(MISS_RATIO));
            weight[answer.card] += recency;
        }
    }
    std::array<double, CARD_COUNT> slowness;
    for (int card = 0; card < CARD_COUNT; ++card)
        slowness[card] = cost[card] / (weight[card] + SLOWNESS_PRIOR_ANSWERS);
    return slowness;
}
