/*
 * Works out from the log alone whether drilled cards sped up more than comparable cards held back
 * from the drills. TrialOf finds the drill that starts the trial, ranks the cards by the scored
 * games before it and splits the slowest by that drill's seed. ProofOf calls it, averages log
 * times per card before and after the start, and turns the mean changes into ratios with
 * confidence ranges. Nothing is stored between calls: the split depends only on the starting drill
 * and entries before it, so appending games leaves it unchanged.
 */
#include "training/Proof.hpp"

#include "cards/Deal.hpp"
#include "training/CardTimes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace
{
// The 97.5th percentile of Student's t distribution by degrees of freedom from 1 to 30; beyond, the normal's.
constexpr std::array<double, 30> T_975 = {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
                                          2.201,  2.179, 2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086,
                                          2.080,  2.074, 2.069, 2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042};

double T975(double freedom)
{
    if (freedom >= static_cast<double>(T_975.size()) + 1.0)
        return 1.959964;
    // Fractional degrees round down, to the wider margin, and anything below 1 counts as 1. 7
    // degrees read index 6, 2.365; from 31 on the normal value applies.
    const std::size_t below = static_cast<std::size_t>(std::max(std::floor(freedom), 1.0));
    return T_975[below - 1];
}

struct Sample
{
    double mean = 0.0;
    double variance = 0.0; // of the mean
    std::size_t count = 0;
};

// Changes of -0.2, 0.0 and -0.1 give mean -0.1, squares 0.02 and variance 0.02 / 2 / 3 = 0.0033. A
// single value keeps variance 0, since n - 1 would divide by zero.
Sample SampleOf(const std::vector<double>& values)
{
    Sample sample;
    sample.count = values.size();
    if (values.empty())
        return sample;
    for (const double value : values)
        sample.mean += value;
    sample.mean /= static_cast<double>(values.size());
    if (values.size() < 2)
        return sample;
    double squares = 0.0;
    for (const double value : values)
        squares += (value - sample.mean) * (value - sample.mean);
    sample.variance = squares / static_cast<double>(values.size() - 1) / static_cast<double>(values.size());
    return sample;
}

// Takes logarithms and returns ratios, so the range is lopsided around the ratio: mean -0.1,
// spread 0.0577 and 2 degrees give 0.905, from 0.706 to 1.160.
GroupChange ChangeOf(double mean, double spread, double freedom, std::size_t cards)
{
    const double margin = T975(freedom) * spread;
    return {std::exp(mean), std::exp(mean - margin), std::exp(mean + margin), cards};
}

// The mean of ln(ms) over a card's right answers in these games, those SLOWEST_RATIO times as long as their
// median or as short (a look away, a guess) left out.
std::optional<double> MeanLogTime(const std::vector<const GameRecord*>& games, std::uint32_t card)
{
    std::vector<double> times;
    for (const GameRecord* game : games)
    {
        for (const CardAnswer& answer : game->cards)
        {
            // The floor of 1 ms keeps the logarithm below finite for a logged time of 0.
            if (answer.card == card && IsRight(answer))
                times.push_back(std::max<double>(answer.milliseconds, 1.0));
        }
    }
    if (times.empty())
        return std::nullopt;
    const double median = MedianOf(times);
    double sum = 0.0;
    std::size_t count = 0;
    for (const double time : times)
    {
        if (time < SLOWEST_RATIO * median && time * SLOWEST_RATIO > median)
        {
            sum += std::log(time);
            ++count;
        }
    }
    return sum / static_cast<double>(count);
}

// The scored games before the entry at start, the last TRIAL_BASELINE_GAMES of them.
std::vector<const GameRecord*> Baseline(const std::vector<GameRecord>& log, std::size_t start)
{
    std::vector<const GameRecord*> games;
    // Walks backwards to find the latest games, inserting at the front to keep log order. The
    // pointers refer into the log, which must outlive them.
    for (std::size_t at = start; at-- > 0 && games.size() < TRIAL_BASELINE_GAMES;)
    {
        if (log[at].kind == GameKind::Scored)
            games.insert(games.begin(), &log[at]);
    }
    return games;
}
}

std::optional<Trial> TrialOf(const std::vector<GameRecord>& log, std::optional<std::uint32_t> nextDrillSeed)
{
    std::size_t scoredBefore = 0;
    std::optional<std::size_t> start;
    for (std::size_t at = 0; at < log.size() && !start; ++at)
    {
        if (log[at].kind == GameKind::Scored)
            ++scoredBefore;
        else if (scoredBefore >= TRIAL_LEAST_BASELINE_GAMES)
            start = at;
    }
    if (!start && (!nextDrillSeed || scoredBefore < TRIAL_LEAST_BASELINE_GAMES))
        return std::nullopt;
    // Read before start is filled in below, because log.size() is no valid entry to take a seed
    // from.
    const std::uint32_t seed = start ? log[*start].seed : *nextDrillSeed;
    if (!start)
        start = log.size();

    Trial trial;
    trial.start = *start;
    for (std::size_t at = trial.start; at < log.size(); ++at)
        trial.gamesAfter += log[at].kind == GameKind::Scored ? 1 : 0;

    std::vector<GameRecord> baseline;
    for (const GameRecord* game : Baseline(log, trial.start))
        baseline.push_back(*game);
    const std::array<double, CARD_COUNT> slowness = CardSlowness(baseline, UsualTimesOf(baseline));
    std::vector<std::uint32_t> weak(CARDS_PER_GAME);
    for (std::uint32_t card = 0; card < CARDS_PER_GAME; ++card)
        weak[card] = card;
    // Cards begin in ascending order, so the stable sort leaves the lower card first on a tie.
    std::stable_sort(weak.begin(), weak.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return slowness[a] > slowness[b]; });
    weak.resize(TRIAL_WEAK_CARDS);
    // The logged seed makes every call repeat the same split. The shuffle must come before the
    // halves are cut, or the slowest half would always be held back.
    std::mt19937 random(seed);
    ShuffleDeal(weak, random);
    trial.heldBack.assign(weak.begin(), weak.begin() + TRIAL_WEAK_CARDS / 2);
    trial.drilled.assign(weak.begin() + TRIAL_WEAK_CARDS / 2, weak.end());
    std::sort(trial.heldBack.begin(), trial.heldBack.end());
    std::sort(trial.drilled.begin(), trial.drilled.end());
    return trial;
}

Proof ProofOf(const std::vector<GameRecord>& log)
{
    Proof proof;
    const std::optional<Trial> trial = TrialOf(log, std::nullopt);
    if (!trial)
        return proof;
    proof.state = Proof::State::TooEarly;
    proof.gamesAfter = std::min(trial->gamesAfter, TRIAL_GAMES);

    const std::vector<const GameRecord*> before = Baseline(log, trial->start);
    std::vector<const GameRecord*> after;
    // Stops at TRIAL_GAMES because the control is held back only that long; later games would blur
    // the comparison.
    for (std::size_t at = trial->start; at < log.size() && after.size() < TRIAL_GAMES; ++at)
    {
        if (log[at].kind == GameKind::Scored)
            after.push_back(&log[at]);
    }
    const auto changes = [&](const std::vector<std::uint32_t>& cards) {
        std::vector<double> values;
        for (const std::uint32_t card : cards)
        {
            const std::optional<double> then = MeanLogTime(before, card);
            const std::optional<double> now = MeanLogTime(after, card);
            // Each card is compared with itself, so one without a right answer on either side
            // drops out.
            if (then && now)
                values.push_back(*now - *then);
        }
        return SampleOf(values);
    };
    const Sample drilled = changes(trial->drilled);
    const Sample heldBack = changes(trial->heldBack);
    // This also guarantees at least two degrees of freedom for the divisions and table lookups
    // below.
    if (proof.gamesAfter < PROOF_LEAST_GAMES || drilled.count < PROOF_LEAST_CARDS
        || heldBack.count < PROOF_LEAST_CARDS)
        return proof;

    proof.state = Proof::State::Measured;
    proof.drilled = ChangeOf(drilled.mean, std::sqrt(drilled.variance), drilled.count - 1.0, drilled.count);
    proof.heldBack = ChangeOf(heldBack.mean, std::sqrt(heldBack.variance), heldBack.count - 1.0, heldBack.count);
    // The two halves were drawn at random from the same cards, so one spread, pooled from both, serves them.
    const double n1 = drilled.count;
    const double n2 = heldBack.count;
    // Each variance is that of a mean, so multiplying by n(n - 1) restores the sum of squares.
    // With 8 cards each and variances 0.002 and 0.004, (0.112 + 0.224) / 14 = 0.024.
    const double pooled = (drilled.variance * n1 * (n1 - 1.0) + heldBack.variance * n2 * (n2 - 1.0)) / (n1 + n2 - 2.0);
    // Subtracting log means divides the ratios: 0.8 drilled against 0.9 held back gives about
    // 0.89.
    proof.difference = ChangeOf(drilled.mean - heldBack.mean, std::sqrt(pooled * (1.0 / n1 + 1.0 / n2)),
                                n1 + n2 - 2.0, drilled.count + heldBack.count);
    return proof;
}
