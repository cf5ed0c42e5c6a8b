#include "app/MainLoop.hpp"
#include "platform/ProgramWindow.hpp"
#include "support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <thread>

// A window uncovered on a desktop that keeps no copy of it shows what the X server paints there until the
// program draws again: the economical loop, asleep, must wake for it.
namespace
{
using std::chrono::milliseconds;

// A screen in a window the program made itself, as every screen's is, that counts its frames and ends the run
// after a number of them.
class CCountingMode : public CGameMode
{
public:
    void Activate(sf::RenderWindow* window) override
    {
        OpenProgramWindow(*window, sf::VideoMode(200, 150), "uncovered", sf::Style::Titlebar);
        handle = window->getSystemHandle();
    }
    void Draw(sf::RenderWindow* window) override
    {
        if (++frames >= closeAfter)
            window->close();
    }
    int HandleEvent(const sf::Event*, sf::RenderWindow*) override { return MODE_MENU; }
    int GetCode() override { return MODE_MENU; }
    // Far off: only the uncovering can bring a frame soon.
    std::uint64_t NextChangeIn() override { return 20'000; }

    std::atomic<int> frames{0};
    std::atomic<int> closeAfter{1'000'000};
    std::atomic<unsigned long> handle{0};
};

// Another client's window over a corner of this one, as a player's other program may lie.
class CCover
{
public:
    explicit CCover(unsigned long under) : m_display(XOpenDisplay(nullptr)), m_under(under) {}
    ~CCover()
    {
        if (m_display != nullptr)
            XCloseDisplay(m_display);
    }

    // Puts the cover at this point of the window underneath, SIDE pixels square.
    void PlaceAt(int x, int y)
    {
        int rootX = 0;
        int rootY = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, m_under, DefaultRootWindow(m_display), x, y, &rootX, &rootY, &child);
        if (m_cover == 0)
        {
            XSetWindowAttributes attributes{};
            attributes.override_redirect = True;
            m_cover = XCreateWindow(m_display, DefaultRootWindow(m_display), rootX, rootY, SIDE, SIDE, 0,
                                    CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect, &attributes);
            XMapRaised(m_display, m_cover);
        }
        else
        {
            XMoveWindow(m_display, m_cover, rootX, rootY);
        }
        XSync(m_display, False);
    }

    static constexpr unsigned SIDE = 50;

private:
    Display* m_display;
    unsigned long m_under;
    Window m_cover = 0;
};

TEST(UncoveredWindowTest, TheEconomicalLoopDrawsAgainWhenAnotherWindowUncoversItsWindow)
{
    CTestDataFolder folder;
    ASSERT_TRUE(folder.SettingsFile().Save(Settings{ColourSet::Standard, ExplainedAnswers::All, FrameMode::Economical}));
    sf::RenderWindow window(sf::VideoMode(160, 120), "start");
    CGameWindowInput gameWindow(window);
    CWindowEventSource events;
    CCountingMode screen;

    int beforeMove = 0;
    std::thread desktop([&] {
        while (screen.frames == 0)
            std::this_thread::sleep_for(milliseconds(5));
        CCover cover(screen.handle);
        // Once covered in part the window stays so: the move uncovers a part of it and covers another, which
        // only the exposure of the uncovered part tells the program.
        cover.PlaceAt(0, 0);
        std::this_thread::sleep_for(milliseconds(500));
        beforeMove = screen.frames;
        screen.closeAfter = beforeMove + 1;
        cover.PlaceAt(static_cast<int>(CCover::SIDE) + 20, 20);
        // The run ends with the frame drawn for it.
        while (screen.frames == beforeMove)
            std::this_thread::sleep_for(milliseconds(5));
    });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(RunMainLoop(gameWindow, CScreenRegistry(screen, {}), events, folder.SettingsFile()), EXIT_WINDOW_CLOSED);
    desktop.join();
    EXPECT_GT(screen.frames, beforeMove);
    EXPECT_LT(std::chrono::steady_clock::now() - started, milliseconds(10'000));
}
}
