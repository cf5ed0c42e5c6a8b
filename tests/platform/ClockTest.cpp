#include "platform/Clock.hpp"

#include <gtest/gtest.h>

#include <SFML/System/Sleep.hpp>

namespace
{
// The tick count is milliseconds of real time: a 200 ms sleep moves it by about 200. The lower bound leaves
// room for the 16 ms steps of the Windows tick count, the upper one for a busy machine. The clock the program
// hands its screens reads the same count.
TEST(ClockTest, TheTickCountFollowsRealTimeInMilliseconds)
{
    const std::uint64_t systemBefore = SystemTickCount();
    const std::uint64_t before = SystemClock().Now();
    sf::sleep(sf::milliseconds(200));
    const std::uint64_t systemElapsed = SystemTickCount() - systemBefore;
    const std::uint64_t elapsed = SystemClock().Now() - before;

    for (const std::uint64_t advance : {systemElapsed, elapsed})
    {
        EXPECT_GE(advance, 180u);
        EXPECT_LT(advance, 2000u);
    }
}
}
