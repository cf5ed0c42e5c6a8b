/*
 * Computes awards, penalties and the countdown of points on offer as pure functions: the caller
 * keeps score and ticks and passes them in.
 */
#include "game/Scoring.hpp"

namespace
{
constexpr std::uint32_t THOUSANDTHS = 1000;
constexpr std::uint32_t FULL_AWARD = 6000;
constexpr std::uint64_t AWARD_TIME_LIMIT = 5000; // from then on an answer earns the least award
constexpr std::uint32_t LEAST_AWARD = 1000;
constexpr std::uint32_t PENALTY = 2500;
constexpr std::uint32_t POOR_PLAY_LIMIT = 80; // whole points; a final score up to it earns the remark

constexpr std::uint32_t POINTS_ON_OFFER_FLOOR = 1;
constexpr std::uint64_t COUNTDOWN_STEP = 1000;
}

std::uint32_t AwardFor(std::uint64_t elapsed)
{
    // The two branches meet without a jump: 4999 ms earns 1001 and 5000 ms earns 1000. The limit
    // also keeps the narrowing and the subtraction in range.
    return elapsed < AWARD_TIME_LIMIT ? FULL_AWARD - static_cast<std::uint32_t>(elapsed) : LEAST_AWARD;
}

std::uint32_t ScoreAfterPenalty(std::uint32_t score)
{
    return score >= PENALTY ? score - PENALTY : score;
}

Countdown StepCountdown(const Countdown& countdown, std::uint64_t now)
{
    if (countdown.pointsOnOffer <= POINTS_ON_OFFER_FLOOR || now - countdown.lastStepTick < COUNTDOWN_STEP)
        return countdown;
    // Restarting from now lets a late step delay the following ones: one taken at 1300 makes the
    // next due at 2300.
    return {countdown.pointsOnOffer - 1, now};
}

std::optional<std::uint64_t> NextCountdownStepIn(const Countdown& countdown, std::uint64_t now)
{
    if (countdown.pointsOnOffer <= POINTS_ON_OFFER_FLOOR)
        return std::nullopt;
    const std::uint64_t since = now - countdown.lastStepTick;
    return since >= COUNTDOWN_STEP ? 0 : COUNTDOWN_STEP - since;
}

std::uint32_t WholePoints(std::uint32_t score)
{
    return score / THOUSANDTHS;
}

bool EarnsPoorPlayRemark(std::uint32_t points)
{
    return points <= POOR_PLAY_LIMIT;
}
