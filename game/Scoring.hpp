#pragma once

#include <cstdint>
#include <optional>

// The rules of the score, over plain numbers: scores in thousandths of a point, times in milliseconds.

// The whole points on offer when a card is shown.
inline constexpr std::uint32_t POINTS_ON_OFFER_AT_START = 6;

// The award for a correct answer given this long after its card was shown: 6 points less one thousandth
// per millisecond, and 1 point from 5 seconds on.
std::uint32_t AwardFor(std::uint64_t elapsed);

// The score after a wrong answer: 2.5 points less when it holds that many, else unchanged.
std::uint32_t ScoreAfterPenalty(std::uint32_t score);

// The whole points shown as on offer and the tick at which they last changed.
struct Countdown
{
    std::uint32_t pointsOnOffer;
    std::uint64_t lastStepTick;
};

// The countdown seen at tick now: one point less, counted from now, once a whole second has passed since
// the last change; never below one point.
Countdown StepCountdown(const Countdown& countdown, std::uint64_t now);

// In how many milliseconds, seen at tick now, the countdown steps next (0 when a step is due already); nothing
// once it shows its last point.
std::optional<std::uint64_t> NextCountdownStepIn(const Countdown& countdown, std::uint64_t now);

// The whole points of a score; the thousandths are dropped.
std::uint32_t WholePoints(std::uint32_t score);

// Whether a final score of this many whole points earns the remark on poor play.
bool EarnsPoorPlayRemark(std::uint32_t points);
