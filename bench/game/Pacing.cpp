#include "bench/game/Pacing.hpp"

#include "bench/Measure.hpp"
#include "bench/Script.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace
{
constexpr double NS_PER_MS = 1e6;
constexpr unsigned GAME_WINDOW_WIDTH = 900;
constexpr std::int64_t INPUT_TIME_LIMIT_NS = 2'000'000'000;
// What a new window hears as it comes up (mapping, focus, exposure) is over by then.
constexpr auto SETTLE = std::chrono::milliseconds(1000);
// Frames further apart than this begin a new step of the countdown; those of one step follow one another.
constexpr std::int64_t STEP_GAP_NS = 500'000'000;
constexpr std::int64_t COUNTDOWN_STEP_NS = 1'000'000'000;

// Points of the menu and of the game screen off every button and token, where the pointer moves.
const sf::Vector2i MENU_QUIET[] = {{300, 400}, {320, 420}};
const sf::Vector2i GAME_QUIET[] = {{560, 700}, {580, 720}};

// The processor time of the whole process so far, in nanoseconds.
std::int64_t ProcessCpuNs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval& time) {
        return std::int64_t{time.tv_sec} * 1'000'000'000 + std::int64_t{time.tv_usec} * 1000;
    };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

void Sleep(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void Write(std::ostream& out, const std::string& key, const std::vector<double>& values)
{
    out << key << ".median " << Median(values) << "\n";
    out << key << ".p99 " << Quantile(values, 0.99) << "\n";
    out << key << ".max " << Quantile(values, 1) << "\n";
}
}

bool CPacingRun::PollEvent(CGameWindowInput& gameWindow, sf::Event& event)
{
    sf::RenderWindow& window = gameWindow.Window();
    if (m_finish)
    {
        event = sf::Event();
        event.type = sf::Event::Closed;
        return true;
    }
    m_handle = window.getSystemHandle();
    m_width = window.getSize().x;
    if (m_window.PollEvent(gameWindow, event))
    {
        if (event.type == sf::Event::MouseMoved && m_moveSentNs >= 0 && m_moveHandledNs < 0)
            m_moveHandledNs = NowNs();
        return true;
    }
    // Nothing more: a frame follows.
    const std::lock_guard<std::mutex> lock(m_framesLock);
    if (m_noteFrames)
        m_frameNs.push_back(NowNs());
    return false;
}

void CPacingRun::WaitForEvent(CGameWindowInput& gameWindow, std::uint64_t milliseconds)
{
    m_window.WaitForEvent(gameWindow, milliseconds);
}

double CPacingRun::IdleCpuPercent()
{
    const std::int64_t cpuBefore = ProcessCpuNs();
    const std::int64_t before = NowNs();
    Sleep(m_idleSeconds);
    return 100.0 * static_cast<double>(ProcessCpuNs() - cpuBefore) / static_cast<double>(NowNs() - before);
}

double CPacingRun::TimeOneInput(Display* display, int x, int y)
{
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, static_cast<Window>(m_handle.load()), DefaultRootWindow(display), x, y, &rootX,
                          &rootY, &child);
    m_moveHandledNs = -1;
    XTestFakeMotionEvent(display, -1, rootX, rootY, 0);
    const std::int64_t sent = NowNs();
    m_moveSentNs = sent;
    XFlush(display);
    while (m_moveHandledNs < 0 && NowNs() - sent < INPUT_TIME_LIMIT_NS)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    const std::int64_t handled = m_moveHandledNs;
    m_moveSentNs = -1;
    return handled < 0 ? -1 : static_cast<double>(handled - sent) / NS_PER_MS;
}

bool CPacingRun::PlayOutside()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        m_failure = "no X display for the outside player";
        m_finish = true;
        return false;
    }
    std::mt19937 random(1);
    std::uniform_int_distribution<int> pause(30, 120);
    const auto inputs = [&](const sf::Vector2i (&points)[2], std::vector<double>& times) {
        for (int i = 0; i < m_inputs && m_failure.empty(); ++i)
        {
            // At a moment of no relation to the frames, as a player's hand comes.
            std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
            const sf::Vector2i point = points[i % 2];
            const double ms = TimeOneInput(display, point.x, point.y);
            if (ms < 0)
                m_failure = "a pointer move never reached the loop";
            times.push_back(ms);
        }
    };

    while (m_handle == 0 && m_failure.empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(SETTLE);
    m_menuIdle = IdleCpuPercent();
    inputs(MENU_QUIET, m_menuInputMs);

    // Play, as a player clicks it.
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, static_cast<Window>(m_handle.load()), DefaultRootWindow(display), MENU_PLAY.x,
                          MENU_PLAY.y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
    const std::int64_t clicked = NowNs();
    while (m_width != GAME_WINDOW_WIDTH && NowNs() - clicked < INPUT_TIME_LIMIT_NS)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (m_width != GAME_WINDOW_WIDTH)
        m_failure = "Play did not open the game screen";

    if (m_failure.empty())
    {
        // The pointer off the tokens, then the screen alone while its points on offer count down.
        TimeOneInput(display, GAME_QUIET[1].x, GAME_QUIET[1].y);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        {
            const std::lock_guard<std::mutex> lock(m_framesLock);
            m_noteFrames = true;
        }
        m_gameIdle = IdleCpuPercent();
        {
            const std::lock_guard<std::mutex> lock(m_framesLock);
            m_noteFrames = false;
            m_gameIdleFrames = m_frameNs;
        }
        inputs(GAME_QUIET, m_gameInputMs);
    }

    // The run ends at the loop's next look at its events, which a last move brings about.
    m_finish = true;
    XTestFakeMotionEvent(display, -1, 0, 0, 0);
    XFlush(display);
    XCloseDisplay(display);
    return m_failure.empty();
}

void CPacingRun::Report(std::ostream& out, const std::string& mode) const
{
    const std::string prefix = "pacing." + mode + ".";
    out << prefix << "menu_idle_cpu_pct " << m_menuIdle << "\n";
    out << prefix << "game_idle_cpu_pct " << m_gameIdle << "\n";
    Write(out, prefix + "menu_input_ms", m_menuInputMs);
    Write(out, prefix + "game_input_ms", m_gameInputMs);
    out << prefix << "game_idle_frames " << m_gameIdleFrames.size() << "\n";
    if (mode != "economical")
        return;
    // Each step of the countdown is drawn as a frame or two; from one step to the next is a second and the
    // time the loop took to wake and draw.
    std::vector<double> late;
    std::int64_t stepStart = -1;
    for (std::size_t i = 0; i < m_gameIdleFrames.size(); ++i)
    {
        if (i > 0 && m_gameIdleFrames[i] - m_gameIdleFrames[i - 1] < STEP_GAP_NS)
            continue;
        if (stepStart >= 0)
            late.push_back(static_cast<double>(m_gameIdleFrames[i] - stepStart - COUNTDOWN_STEP_NS) / NS_PER_MS);
        stepStart = m_gameIdleFrames[i];
    }
    out << prefix << "countdown_late_ms.max " << (late.empty() ? -1 : Quantile(late, 1)) << "\n";
}
