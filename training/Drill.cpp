#include "training/Drill.hpp"

#include "cards/Deal.hpp"
#include "training/Proof.hpp"

#include <algorithm>
#include <cmath>

namespace
{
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

// A card's slowness as the share it gives its weight: 1 within the margin, its time's ratio beyond it.
double SlownessWeight(double slowness)
{
    if (slowness > DRILL_EVEN_MARGIN)
        return std::exp(slowness - DRILL_EVEN_MARGIN);
    if (slowness < -DRILL_EVEN_MARGIN)
        return std::exp(slowness + DRILL_EVEN_MARGIN);
    return 1.0;
}

bool IsGameCard(std::uint32_t card)
{
    return card < CARDS_PER_GAME;
}
}

std::array<double, CARD_COUNT> DrillWeights(const std::vector<GameRecord>& log)
{
    return DrillWeights(log, UsualTimesOf(log));
}

std::array<double, CARD_COUNT> DrillWeights(const std::vector<GameRecord>& log, const UsualTimes& usual)
{
    const std::array<double, CARD_COUNT> slowness = CardSlowness(log, usual);
    const std::array<int, CARD_COUNT> boxes = CardBoxes(log, usual);
    std::array<double, CARD_COUNT> weights;
    for (int card = 0; card < CARD_COUNT; ++card)
        weights[card] = SlownessWeight(slowness[card]) * DRILL_BOX_WEIGHTS[static_cast<std::size_t>(boxes[card]) - 1];
    return weights;
}

CDrillCourse::CDrillCourse(const std::array<double, CARD_COUNT>& weights, DrillScope scope, const UsualTimes& usual,
                           std::uint32_t seed)
    : m_scope(scope), m_usual(usual), m_random(seed)
{
    for (int card = 0; card < CARD_COUNT; ++card)
        m_weights[card] = std::isfinite(weights[card]) && weights[card] >= 0.0 ? weights[card] : 1.0;
    m_card = NextCard();
}

bool CDrillCourse::IsOther(std::uint32_t card) const
{
    return m_scope == DrillScope::GameCards && !IsGameCard(card);
}

std::optional<double> CDrillCourse::UsualTime(AnswerInput input) const
{
    if (const std::optional<double> usual = m_usual.Of(input))
        return usual;
    const std::vector<double>& times = m_rightTimes[static_cast<std::size_t>(input)];
    if (times.size() < REFERENCE_LEAST)
        return std::nullopt;
    return MedianOf(times);
}

void CDrillCourse::Answer(const CardAnswer& answer)
{
    if (Finished())
        return;
    const std::uint32_t position = Position();
    m_answers.push_back(answer);
    const std::optional<double> usual = UsualTime(answer.input);
    const bool right = IsRight(answer);
    if (right)
        m_rightTimes[static_cast<std::size_t>(answer.input)].push_back(answer.milliseconds);
    // Each position brings back at most the one card shown DRILL_REPEAT_GAP before it.
    if ((!right || (usual && answer.milliseconds > *usual)) && position + DRILL_REPEAT_GAP < DRILL_CARDS)
        m_comeBack[position + DRILL_REPEAT_GAP] = m_card;
    if (!Finished())
        m_card = NextCard();
}

std::uint32_t CDrillCourse::NextCard()
{
    const std::uint32_t position = Position();
    // Both draws are taken whatever comes next, so the seed's sequence does not depend on the answers.
    const double groupDraw = UnitDraw(m_random);
    const double cardDraw = UnitDraw(m_random);
    const std::optional<std::uint32_t> comeBack = position < DRILL_CARDS ? m_comeBack[position] : std::nullopt;
    if (comeBack && (!IsOther(*comeBack) || m_otherLeft > 0))
    {
        m_otherLeft -= IsOther(*comeBack) ? 1 : 0;
        return *comeBack;
    }
    const std::uint32_t card = DrawFresh(groupDraw, cardDraw);
    m_dealt[card] = true;
    m_otherLeft -= IsOther(card) ? 1 : 0;
    return card;
}

std::uint32_t CDrillCourse::DrawFresh(double groupDraw, double cardDraw)
{
    const std::uint32_t position = Position();
    const std::uint32_t previous = m_answers.empty() ? CARD_COUNT : m_answers.back().card;
    // The other cards' share of what is left, so that they take about their quota over the drill.
    const bool other = m_scope == DrillScope::GameCards && m_otherLeft > 0
                       && groupDraw * static_cast<double>(DRILL_CARDS - position) < m_otherLeft;
    const auto inGroup = [&](int card) {
        return m_scope == DrillScope::WholeDeck || IsGameCard(static_cast<std::uint32_t>(card)) != other;
    };
    // The cards not yet dealt; once every card of the group with a weight is dealt, any but the one just shown;
    // and should the group have no weight at all, every card of it alike.
    std::array<double, CARD_COUNT> chances{};
    for (const bool again : {false, true})
    {
        for (int card = 0; card < CARD_COUNT; ++card)
        {
            const bool open = again ? static_cast<std::uint32_t>(card) != previous : !m_dealt[card];
            chances[card] = inGroup(card) && open ? m_weights[card] : 0.0;
        }
        if (std::any_of(chances.begin(), chances.end(), [](double chance) { return chance > 0.0; }))
            break;
    }
    double total = 0.0;
    for (int card = 0; card < CARD_COUNT; ++card)
        total += chances[card];
    if (total == 0.0)
    {
        for (int card = 0; card < CARD_COUNT; ++card)
            chances[card] = inGroup(card) && static_cast<std::uint32_t>(card) != previous ? 1.0 : 0.0;
        total = std::count(chances.begin(), chances.end(), 1.0);
    }
    double point = cardDraw * total;
    int chosen = -1;
    for (int card = 0; card < CARD_COUNT; ++card)
    {
        if (chances[card] == 0.0)
            continue;
        chosen = card;
        if (point < chances[card])
            break;
        point -= chances[card];
    }
    // Rounding can carry the point past the last card open; it is then the one drawn.
    return static_cast<std::uint32_t>(chosen);
}

CDrillCourse NextDrill(const std::vector<GameRecord>& log, std::uint32_t seed, DrillScope scope)
{
    const UsualTimes usual = UsualTimesOf(log);
    std::array<double, CARD_COUNT> weights = DrillWeights(log, usual);
    const std::optional<Trial> trial = TrialOf(log, seed);
    if (trial && trial->HoldsBack())
    {
        for (const std::uint32_t card : trial->heldBack)
            weights[card] = 0.0;
    }
    return CDrillCourse(weights, scope, usual, seed);
}

namespace
{
// A card's right answers in the drill with one input, against its reference.
struct CardGroup
{
    std::uint32_t card = 0;
    double logSum = 0.0;
    double milliseconds = 0.0;
    std::uint32_t answers = 0;
    const CardReference* reference = nullptr;

    // The sum of the answers' differences from the reference's median, in logarithms.
    double Difference() const { return logSum - answers * std::log(reference->median); }

    // The variance of that sum: each answer's own, and the median's error, which they all share.
    double Variance() const
    {
        const double k = answers;
        return reference->spread * reference->spread
               * (k + k * k * (reference->DifferenceSpread(1) * reference->DifferenceSpread(1)
                                   / (reference->spread * reference->spread)
                               - 1.0));
    }

    // The card's mean against its median, in spreads of that difference.
    double Score() const { return Difference() / std::sqrt(Variance()); }
};

// The sums a row of the summary is worked out from: its answers, and those with a reference against it. Every
// right answer counts alike: a card a slow answer brought back has its later answers counted too, so the
// drill's way of bringing back slow cards leaves the sum as quick or slow as the player is.
struct RowSums
{
    double right = 0.0;
    std::uint32_t rightAnswers = 0;
    std::uint32_t misses = 0;
    double compared = 0.0;
    double usual = 0.0;
    std::uint32_t comparedAnswers = 0;
    double differences = 0.0;
    double variance = 0.0;

    void Add(const CardGroup& group)
    {
        right += group.milliseconds;
        rightAnswers += group.answers;
        if (group.reference == nullptr)
            return;
        compared += group.milliseconds;
        usual += group.reference->median * group.answers;
        comparedAnswers += group.answers;
        differences += group.Difference();
        variance += group.Variance();
    }

    // Quicker or slower when the differences pass the threshold, in spreads of their sum.
    Verdict Judged(double threshold) const
    {
        if (comparedAnswers == 0)
            return Verdict::None;
        const double score = differences / std::sqrt(variance);
        return score < -threshold ? Verdict::Quicker : score > threshold ? Verdict::Slower : Verdict::Same;
    }

    SummaryRow Row(double threshold) const
    {
        SummaryRow row;
        row.right = {rightAnswers == 0 ? 0 : RoundedMs(right / rightAnswers), rightAnswers};
        row.misses = misses;
        if (comparedAnswers > 0)
        {
            row.compared = {RoundedMs(compared / comparedAnswers), comparedAnswers};
            row.usual = RoundedMs(usual / comparedAnswers);
        }
        row.verdict = Judged(threshold);
        return row;
    }
};

bool IsSummed(const CardAnswer& answer)
{
    const auto object = static_cast<int>(answer.answer);
    const auto clause = static_cast<int>(answer.clause);
    return answer.card < static_cast<std::uint32_t>(CARD_COUNT) && object >= 1 && object <= 5 && clause >= 1
           && clause <= 2;
}
}

DrillSummary SummariseDrill(const GameRecord& drill, const CardReferences& references)
{
    std::array<RowSums, 5> byObject;
    std::array<RowSums, 2> byClause;
    RowSums all;
    // The right answers of each card with each input; answers of one card share its reference, so they are
    // judged together.
    std::array<std::array<CardGroup, ANSWER_INPUTS>, CARD_COUNT> groups;
    for (const CardAnswer& answer : drill.cards)
    {
        if (!IsSummed(answer))
            continue;
        const auto object = static_cast<std::size_t>(answer.answer) - 1;
        const auto clause = static_cast<std::size_t>(answer.clause) - 1;
        if (!IsRight(answer))
        {
            for (RowSums* row : {&byObject[object], &byClause[clause], &all})
                ++row->misses;
            continue;
        }
        const std::optional<CardReference>& reference = references.Of(answer.card, answer.input);
        // An answer SLOWEST_RATIO times as long as the usual, or as short, measures a look away or a guess rather
        // than the player's pace: it is no part of the comparison.
        const bool compared = reference && answer.milliseconds < SLOWEST_RATIO * reference->median
                              && answer.milliseconds * SLOWEST_RATIO > reference->median;
        CardGroup alone;
        CardGroup& group = compared ? groups[answer.card][static_cast<std::size_t>(answer.input)] : alone;
        group.card = answer.card;
        group.logSum += std::log(std::max<double>(answer.milliseconds, 1.0));
        group.milliseconds += answer.milliseconds;
        ++group.answers;
        group.reference = compared ? &*reference : nullptr;
        if (!compared)
        {
            for (RowSums* row : {&byObject[object], &byClause[clause], &all})
                row->Add(group);
        }
    }

    DrillSummary summary;
    for (const auto& inputs : groups)
    {
        for (const CardGroup& group : inputs)
        {
            if (group.answers == 0)
                continue;
            for (RowSums* row : {&byObject[static_cast<std::size_t>(CARD_ANSWERS[group.card]) - 1],
                                 &byClause[static_cast<std::size_t>(CardClause(static_cast<int>(group.card))) - 1],
                                 &all})
                row->Add(group);
            if (group.reference != nullptr && group.Score() < -CARD_CHANGE_SCORE)
                summary.improved.push_back(
                    {group.card, RoundedMs(group.reference->median), RoundedMs(group.milliseconds / group.answers)});
        }
    }
    for (std::size_t i = 0; i < byObject.size(); ++i)
        summary.byObject[i] = byObject[i].Row(ROW_CHANGE_SCORE);
    for (std::size_t i = 0; i < byClause.size(); ++i)
        summary.byClause[i] = byClause[i].Row(ROW_CHANGE_SCORE);
    summary.all = all.Row(DRILL_CHANGE_SCORE);
    if (all.comparedAnswers > 0)
    {
        // The mean difference and its range; the drill is quicker or slower when all the range is.
        const double answers = all.comparedAnswers;
        const double mean = all.differences / answers;
        const double margin = DRILL_CHANGE_SCORE * std::sqrt(all.variance) / answers;
        summary.ratio = std::exp(mean);
        summary.ratioLow = std::exp(mean - margin);
        summary.ratioHigh = std::exp(mean + margin);
        summary.all.verdict = summary.ratioHigh < 1.0  ? Verdict::Quicker
                              : summary.ratioLow > 1.0 ? Verdict::Slower
                                                       : Verdict::Same;
    }

    std::sort(summary.improved.begin(), summary.improved.end(), [](const ImprovedCard& a, const ImprovedCard& b) {
        const std::int64_t gainA = std::int64_t{a.before} - a.now;
        const std::int64_t gainB = std::int64_t{b.before} - b.now;
        return gainA != gainB ? gainA > gainB : a.card < b.card;
    });
    if (summary.improved.size() > IMPROVED_CARDS_SHOWN)
        summary.improved.resize(IMPROVED_CARDS_SHOWN);
    return summary;
}
