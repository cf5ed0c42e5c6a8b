#pragma once

#include "app/MainLoop.hpp"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

// What a frame mode costs while nothing happens, and how soon input is handled in it. The program runs with its
// own loop over the real window's events; a player outside it, on a connection to the X server of its own,
// leaves the menu alone, then moves the pointer over it, plays into the game screen and leaves that alone too.
// Figures (prefix pacing.<mode>.):
//   menu_idle_cpu_pct, game_idle_cpu_pct   the program's processor time while the screen is left alone, in %
//                                          of one core (the game screen's points on offer counting down)
//   menu_input_ms.median/p99/max,          from a pointer move sent to the X server to its event handed to
//   game_input_ms.median/p99/max           the loop
//   game_idle_frames                       frames drawn while the game screen was left alone
//   countdown_late_ms.max                  economical only: how much later than a second after the last one
//                                          each step of the points on offer was drawn
class CPacingRun : public CEventSource
{
public:
    CPacingRun(double idleSeconds, int inputs) : m_idleSeconds(idleSeconds), m_inputs(inputs) {}

    bool PollEvent(CGameWindowInput& gameWindow, sf::Event& event) override;
    void WaitForEvent(CGameWindowInput& gameWindow, std::uint64_t milliseconds) override;

    // Plays the outside player's part on a thread of its own until the run is over; false when it could not.
    bool PlayOutside();

    // An empty string when every step was played; otherwise what went wrong.
    const std::string& Failure() const { return m_failure; }

    // Every figure of the run, one "key value" line each, under the mode's name.
    void Report(std::ostream& out, const std::string& mode) const;

private:
    // Sends a pointer move and waits for the loop to take it; the milliseconds between, or -1 when it never came.
    double TimeOneInput(struct _XDisplay* display, int x, int y);
    double IdleCpuPercent();

    CWindowEventSource m_window;
    double m_idleSeconds;
    int m_inputs;

    std::atomic<bool> m_finish{false};
    std::atomic<unsigned long> m_handle{0};
    std::atomic<unsigned> m_width{0};
    std::atomic<std::int64_t> m_moveSentNs{-1};
    std::atomic<std::int64_t> m_moveHandledNs{-1};

    mutable std::mutex m_framesLock;
    bool m_noteFrames = false;
    std::vector<std::int64_t> m_frameNs; // when each frame began while noted

    std::string m_failure;
    double m_menuIdle = 0;
    double m_gameIdle = 0;
    std::vector<double> m_menuInputMs;
    std::vector<double> m_gameInputMs;
    std::vector<std::int64_t> m_gameIdleFrames;
};
