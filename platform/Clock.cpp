#include "platform/Clock.hpp"

namespace
{
CClock* g_clock = nullptr;
}

std::uint64_t TickCount()
{
    return g_clock ? g_clock->Now() : SystemTickCount();
}

void SetClock(CClock* clock)
{
    g_clock = clock;
}
