#include "training/Drill.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace
{
// Average answers a card's own mean is pulled towards the log's mean by.
constexpr double CARD_PRIOR_ANSWERS = 2.0;

struct CostSum
{
    double cost = 0.0;
    double answers = 0.0;

    void Add(double value)
    {
        cost += value;
        answers += 1.0;
    }

    // Its mean against the whole log's, or 1 with no answers.
    double Ratio(double overall) const { return answers == 0.0 ? 1.0 : cost / answers / overall; }
};

bool Usable(const CardAnswer& answer)
{
    const auto object = static_cast<std::int32_t>(answer.answer);
    const auto clause = static_cast<std::int32_t>(answer.clause);
    return answer.card < static_cast<std::uint32_t>(CARD_COUNT) && object >= 1 && object <= 5 && clause >= 1
           && clause <= 2;
}

double CostOf(const CardAnswer& answer)
{
    const std::size_t wrong = std::min<std::size_t>(answer.wrong.size(), DRILL_WRONG_COUNTED);
    return static_cast<double>(std::min(answer.milliseconds, DRILL_LONGEST_COUNTED))
           + static_cast<double>(wrong * DRILL_WRONG_CLICK_MS);
}

// A number in [0, 1) from 53 bits of two draws.
double UnitDraw(std::mt19937& random)
{
    const double high = static_cast<double>(random() >> 5);
    const double low = static_cast<double>(random() >> 6);
    return (high * 67108864.0 + low) / 9007199254740992.0;
}

std::uint32_t RoundedMs(double value)
{
    return static_cast<std::uint32_t>(value + 0.5);
}
}

std::array<double, CARD_COUNT> DrillWeights(const std::vector<GameRecord>& log)
{
    std::array<double, CARD_COUNT> weights;
    weights.fill(1.0);

    CostSum overall;
    std::array<CostSum, CARD_COUNT> byCard;
    std::array<CostSum, 5> byObject;
    std::array<CostSum, 2> byClause;
    // A log longer than the program keeps is not its own writing: only its last games count.
    const std::size_t first = log.size() > LOG_GAMES_KEPT ? log.size() - LOG_GAMES_KEPT : 0;
    for (std::size_t at = first; at < log.size(); ++at)
    {
        for (const CardAnswer& answer : log[at].cards)
        {
            if (!Usable(answer))
                continue;
            const double cost = CostOf(answer);
            overall.Add(cost);
            byCard[answer.card].Add(cost);
            byObject[static_cast<std::size_t>(answer.answer) - 1].Add(cost);
            byClause[static_cast<std::size_t>(answer.clause) - 1].Add(cost);
        }
    }
    if (overall.answers == 0.0 || overall.cost <= 0.0)
        return weights;

    const double mean = overall.cost / overall.answers;
    for (int card = 0; card < CARD_COUNT; ++card)
    {
        const CostSum& own = byCard[card];
        const double cardRatio = (own.cost + CARD_PRIOR_ANSWERS * mean) / (own.answers + CARD_PRIOR_ANSWERS) / mean;
        const double objectRatio = byObject[static_cast<std::size_t>(CARD_ANSWERS[card]) - 1].Ratio(mean);
        const double clauseRatio = byClause[static_cast<std::size_t>(CardClause(card)) - 1].Ratio(mean);
        const double slowness = cardRatio * objectRatio * clauseRatio;
        weights[card] = std::clamp(slowness * slowness * slowness, DRILL_LEAST_WEIGHT, DRILL_MOST_WEIGHT);
    }
    return weights;
}

std::vector<std::uint32_t> DrillDeal(const std::array<double, CARD_COUNT>& weights, std::uint32_t seed)
{
    std::array<double, CARD_COUNT> left;
    for (int card = 0; card < CARD_COUNT; ++card)
        left[card] = std::isfinite(weights[card]) && weights[card] > 0.0 ? weights[card] : 1.0;

    std::mt19937 random(seed);
    std::vector<std::uint32_t> deal;
    while (deal.size() < DRILL_CARDS)
    {
        double total = 0.0;
        for (const double weight : left)
            total += weight;
        double point = UnitDraw(random) * total;
        int chosen = -1;
        for (int card = 0; card < CARD_COUNT; ++card)
        {
            if (left[card] == 0.0)
                continue;
            chosen = card;
            if (point < left[card])
                break;
            point -= left[card];
        }
        // Rounding can carry the point past the last card still in; it is then the one drawn.
        deal.push_back(static_cast<std::uint32_t>(chosen));
        left[chosen] = 0.0;
    }
    return deal;
}

DrillSummary SummariseDrill(const std::vector<CardAnswer>& answers, const std::vector<GameRecord>& log)
{
    DrillSummary summary;
    GameRecord drill;
    for (const CardAnswer& answer : answers)
    {
        if (Usable(answer))
            drill.cards.push_back(answer);
    }
    // Drills are measured against the scored games alone.
    const std::vector<GameRecord> scored = GamesOfKind(log, GameKind::Scored);
    summary.drill = WhereTheTimeGoes({drill});
    summary.scored = WhereTheTimeGoes(scored);

    std::map<std::uint32_t, std::pair<double, double>> scoredByCard; // card: summed ms, answers
    const std::size_t first = scored.size() > TIME_SPENT_GAMES ? scored.size() - TIME_SPENT_GAMES : 0;
    for (std::size_t at = first; at < scored.size(); ++at)
    {
        for (const CardAnswer& answer : scored[at].cards)
        {
            scoredByCard[answer.card].first += answer.milliseconds;
            scoredByCard[answer.card].second += 1.0;
        }
    }
    for (const CardAnswer& answer : drill.cards)
    {
        const auto found = scoredByCard.find(answer.card);
        // A quick wrong answer is no improvement.
        if (found == scoredByCard.end() || !answer.wrong.empty())
            continue;
        const std::uint32_t before = RoundedMs(found->second.first / found->second.second);
        if (answer.milliseconds < before)
            summary.improved.push_back({answer.card, before, answer.milliseconds});
    }
    std::sort(summary.improved.begin(), summary.improved.end(), [](const ImprovedCard& a, const ImprovedCard& b) {
        const std::uint32_t gainA = a.before - a.now;
        const std::uint32_t gainB = b.before - b.now;
        return gainA != gainB ? gainA > gainB : a.card < b.card;
    });
    if (summary.improved.size() > IMPROVED_CARDS_SHOWN)
        summary.improved.resize(IMPROVED_CARDS_SHOWN);
    return summary;
}
