/*
 * Reads the milliseconds since system start, 64 bits wide against wrapping.
 */
#include "platform/Clock.hpp"

#include <windows.h>

std::uint64_t SystemTickCount()
{
    return GetTickCount64();
}
