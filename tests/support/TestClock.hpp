#pragma once

#include "platform/Clock.hpp"

// A clock that stands still until the test moves it.
class CTestClock : public CClock
{
public:
    explicit CTestClock(std::uint64_t start = 5'000'000) : m_now(start) {}

    std::uint64_t Now() override { return m_now; }
    void Set(std::uint64_t now) { m_now = now; }
    void Advance(std::uint64_t milliseconds) { m_now += milliseconds; }

private:
    std::uint64_t m_now;
};
