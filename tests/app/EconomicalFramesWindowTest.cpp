#include "app/MainLoop.hpp"
#include "support/OutsideInput.hpp"
#include "support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

// The real loop over a real window in the economical frame mode: it sleeps between frames, and wakes for input
// from outside and for the screen's own changes.
namespace
{
using SteadyClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A screen that notes when each frame is drawn, says it changes by itself every changeIn milliseconds, ends the
// run at a key, and closes the window itself after closeAfter frames.
class CFrameCountingMode : public CGameMode
{
public:
    void Activate(sf::RenderWindow* window) override
    {
        window->create(sf::VideoMode(160, 120), "frames", sf::Style::Titlebar);
        handle = window->getSystemHandle();
    }
    void Draw(sf::RenderWindow* window) override
    {
        frames.push_back(SteadyClock::now());
        frameCount = frames.size();
        if (frames.size() >= closeAfter)
            window->close();
    }
    int HandleEvent(const sf::Event* event, sf::RenderWindow*) override
    {
        return event->type == sf::Event::KeyPressed ? MODE_QUIT : MODE_MENU;
    }
    int GetCode() override { return MODE_MENU; }
    std::uint64_t NextChangeIn() override { return changeIn; }

    std::uint64_t changeIn = NO_CHANGE_OF_ITS_OWN;
    std::size_t closeAfter = SIZE_MAX;
    std::vector<SteadyClock::time_point> frames;
    std::atomic<std::size_t> frameCount{0};
    std::atomic<sf::WindowHandle> handle{};
};

class EconomicalFramesTest : public ::testing::Test
{
protected:
    int Run(FrameMode frames)
    {
        EXPECT_TRUE(folder.SettingsFile().Save(Settings{ColourSet::Standard, ExplainedAnswers::All, frames}));
        return RunMainLoop(gameWindow, CScreenRegistry(screen, {}), events, folder.SettingsFile());
    }

    CTestDataFolder folder;
    sf::RenderWindow window{sf::VideoMode(160, 120), "start"};
    CGameWindowInput gameWindow{window};
    CWindowEventSource events;
    CFrameCountingMode screen;
};

TEST_F(EconomicalFramesTest, TheLoopSleepsWhileNothingHappensAndWakesForAKeyFromOutside)
{
    struct Case
    {
        FrameMode frames;
        bool drawsWhileQuiet;
    };
    for (const Case& c : {Case{FrameMode::Fast, true}, Case{FrameMode::Economical, false}})
    {
        SCOPED_TRACE(c.frames == FrameMode::Fast ? "fast" : "economical");
        screen.frames.clear();
        screen.frameCount = 0;
        window.create(sf::VideoMode(160, 120), "start");
        // Its own change is far off, so only the key can end the run soon.
        screen.changeIn = 20'000;

        std::size_t before = 0;
        std::size_t after = 0;
        SteadyClock::time_point sent;
        std::thread player([&] {
            while (screen.frameCount == 0)
                std::this_thread::sleep_for(milliseconds(5));
            // What the window hears as it comes up (mapping, focus, exposure) is drawn for; then it is quiet.
            std::this_thread::sleep_for(milliseconds(300));
            before = screen.frameCount;
            std::this_thread::sleep_for(milliseconds(300));
            after = screen.frameCount;
            sent = SteadyClock::now();
            PressSpaceFromOutside(screen.handle);
        });
        const int exitCode = Run(c.frames);
        const SteadyClock::time_point ended = SteadyClock::now();
        player.join();

        EXPECT_EQ(exitCode, EXIT_QUIT);
        EXPECT_EQ(after > before, c.drawsWhileQuiet) << before << " frames before the quiet time, " << after << " after";
        // The key, not the screen's own change twenty seconds on, ended the run.
        EXPECT_LT(ended - sent, milliseconds(10'000));
    }
}

TEST_F(EconomicalFramesTest, AScreensOwnChangeIsDrawnWithoutInputAndNoSoonerThanItIsDue)
{
    screen.changeIn = 100;
    screen.closeAfter = 12;

    EXPECT_EQ(Run(FrameMode::Economical), EXIT_WINDOW_CLOSED);
    ASSERT_EQ(screen.frames.size(), 12u);
    // The first frames may answer what the window hears as it comes up; most wait for the change.
    std::vector<SteadyClock::duration> gaps;
    for (std::size_t i = 1; i < screen.frames.size(); ++i)
        gaps.push_back(screen.frames[i] - screen.frames[i - 1]);
    std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
    EXPECT_GE(gaps[gaps.size() / 2], milliseconds(99));
}
}
