/*
 * Offers the system tick count as one shared CClock object.
 */
#include "platform/Clock.hpp"

namespace
{
class CSystemClock : public CClock
{
public:
    std::uint64_t Now() override { return SystemTickCount(); }
};
}

CClock& SystemClock()
{
    static CSystemClock clock;
    return clock;
}
