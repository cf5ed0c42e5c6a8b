#include "platform/Clock.hpp"

#include <time.h>

std::uint64_t SystemTickCount()
{
    // CLOCK_BOOTTIME keeps counting while the system sleeps, like the Windows tick count.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
}
