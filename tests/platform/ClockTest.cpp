#include "platform/Clock.hpp"

#include <gtest/gtest.h>

#include <SFML/System/Sleep.hpp>

namespace
{
// The tick count is milliseconds of real time: a 200 ms sleep moves it by about 200. The lower bound leaves
// room for the 16 ms steps of the Windows tick count, the upper one for a busy machine. With no test clock
// set, the game's own reading is the system's.
TEST(ClockTest, TheTickCountFollowsRealTimeInMilliseconds)
{
    const std::uint64_t systemBefore = SystemTickCount();
    const std::uint64_t before = TickCount();
    sf::sleep(sf::milliseconds(200));
    const std::uint64_t systemElapsed = SystemTickCount() - systemBefore;
    const std::uint64_t elapsed = TickCount() - before;

    for (const std::uint64_t advance : {systemElapsed, elapsed})
    {
        EXPECT_GE(advance, 180u);
        EXPECT_LT(advance, 2000u);
    }
}
}
