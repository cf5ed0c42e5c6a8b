#pragma once

#include <cstdint>

// A source of millisecond tick counts, the seed of a deal and the answer clock: the system's, or a test
// clock held still.
class CClock
{
public:
    virtual ~CClock() = default;
    virtual std::uint64_t Now() = 0;
};

// The system's tick count since it started, counting while it sleeps.
std::uint64_t SystemTickCount();

// The system's clock: Now answers SystemTickCount.
CClock& SystemClock();
