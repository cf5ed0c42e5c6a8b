#pragma once

#include <cstdint>

// The millisecond tick count since the system started: the seed of a deal and the answer clock.
std::uint64_t TickCount();

// A source of tick counts: the system's, or a test clock held still.
class CClock
{
public:
    virtual ~CClock() = default;
    virtual std::uint64_t Now() = 0;
};

// Answers the system's tick count, whatever clock is set.
std::uint64_t SystemTickCount();

// Makes TickCount read the given clock; null restores the system's.
void SetClock(CClock* clock);
