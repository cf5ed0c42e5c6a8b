#include "app/MainLoop.hpp"
#include "cards/CardDeck.hpp"
#include "cards/Deal.hpp"
#include "game/MainGameMode.hpp"
#include "training/ProgressMode.hpp"
#include "training/PracticeMode.hpp"
#include "menu/MenuGameMode.hpp"
#include "menu/SettingsMode.hpp"
#include "platform/ProgramWindow.hpp"
#include "records/RecordsMode.hpp"
#include "support/Places.hpp"
#include "support/ScriptedBoxes.hpp"
#include "support/ScriptedNameDialog.hpp"
#include "support/TestClock.hpp"
#include "support/WindowSupport.hpp"
#include "support/TestDataFolder.hpp"
#include "support/TestServices.hpp"

#include <gtest/gtest.h>

#include <signal.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Where the real screens' windows lie on the test display: read from the X server and the window
// manager's own properties, as a player's desktop would report them. The suite runs this on an ordinary
// 1920 × 1080 screen; the end-to-end runs repeat it under a window manager on other common sizes.
namespace
{
using XDisplay = std::unique_ptr<Display, int (*)(Display*)>;

XDisplay OpenDisplay()
{
    return XDisplay(XOpenDisplay(nullptr), XCloseDisplay);
}

std::vector<long> Longs(Display* display, Window window, const char* name)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 64, False, AnyPropertyType, &type,
                           &format, &count, &left, &data) != Success ||
        data == nullptr)
        return {};
    std::vector<long> values(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
    XFree(data);
    return values;
}

// The window's class, instance and class: "kutermik/Kutermik".
std::string ClassOf(Display* display, Window window)
{
    XClassHint hint = {};
    if (!XGetClassHint(display, window, &hint))
        return "";
    const std::string names =
        std::string(hint.res_name ? hint.res_name : "") + "/" + (hint.res_class ? hint.res_class : "");
    XFree(hint.res_name);
    XFree(hint.res_class);
    return names;
}

bool WindowManagerRuns(Display* display)
{
    return !Longs(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK").empty();
}

// A panel along the bottom of the screen that keeps windows off its strip, as a task bar does.
class CBottomPanel
{
public:
    static constexpr int HEIGHT = 40;

    explicit CBottomPanel(Display* display) : m_display(display)
    {
        const int screen = DefaultScreen(display);
        const int width = DisplayWidth(display, screen);
        const int height = DisplayHeight(display, screen);
        m_window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, height - HEIGHT, width, HEIGHT, 0, 0, 0);
        const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
        XChangeProperty(display, m_window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
        // left, right, top, bottom, then the start and end of each strip.
        const long strut[12] = {0, 0, 0, HEIGHT, 0, 0, 0, 0, 0, 0, 0, width - 1};
        XChangeProperty(display, m_window, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
        XChangeProperty(display, m_window, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 4);
        XMapWindow(display, m_window);
        XSync(display, False);
    }
    ~CBottomPanel()
    {
        XDestroyWindow(m_display, m_window);
        XSync(m_display, False);
    }

private:
    Display* m_display;
    Window m_window;
};

struct Rect
{
    int left, top, width, height;
};

// The desktop's work area now, or the whole screen where no window manager reports one.
Rect WorkArea(Display* display)
{
    const std::vector<long> area = Longs(display, DefaultRootWindow(display), "_NET_WORKAREA");
    if (area.size() >= 4)
        return {static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                static_cast<int>(area[3])};
    const int screen = DefaultScreen(display);
    return {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
}

// The window with its frame as the window manager draws it.
Rect FrameOf(Display* display, Window window)
{
    XWindowAttributes attributes = {};
    XGetWindowAttributes(display, window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    std::vector<long> frame = Longs(display, window, "_NET_FRAME_EXTENTS");
    frame.resize(4, 0);
    return {x - static_cast<int>(frame[0]), y - static_cast<int>(frame[2]),
            attributes.width + static_cast<int>(frame[0] + frame[1]),
            attributes.height + static_cast<int>(frame[2] + frame[3])};
}

void WaitUntilViewable(Display* display, Window window)
{
    XWindowAttributes attributes = {};
    for (int tries = 0; tries < 100; ++tries)
    {
        XGetWindowAttributes(display, window, &attributes);
        if (attributes.map_state == IsViewable)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Waits until the window manager has framed and moved the window, or a second has passed.
Rect SettledFrameOf(Display* display, Window window)
{
    Rect frame = FrameOf(display, window);
    for (int tries = 0; tries < 20; ++tries)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const Rect again = FrameOf(display, window);
        if (again.left == frame.left && again.top == frame.top && tries >= 2)
            break;
        frame = again;
    }
    return frame;
}

// Watches every window the X server shows on the screen from its creation: the root's own children (a
// window, or the frame a window manager puts round it) as they are created, configured and mapped.
class CShownWindowsWatch
{
public:
    explicit CShownWindowsWatch(const char* display) : m_display(XOpenDisplay(display), XCloseDisplay)
    {
        if (m_display)
            XSelectInput(m_display.get(), DefaultRootWindow(m_display.get()), SubstructureNotifyMask);
        XSync(m_display.get(), False);
    }

    // Reads what happened since the last look, after a moment for a window manager to act; the window is the
    // program's, to be watched with its frame.
    void Look(sf::WindowHandle program)
    {
        m_programWindows.push_back(program);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        XSync(m_display.get(), False);
        while (XPending(m_display.get()) > 0)
        {
            XEvent event;
            XNextEvent(m_display.get(), &event);
            Note(event);
        }
    }

    // How the program's windows (or their frames) changed place or size while they were shown.
    std::vector<std::string> moves;
    // How many of the program's windows were shown.
    int shown = 0;

private:
    struct Watched
    {
        Rect place;
        bool mapped = false;
        bool program = false;
    };

    void Note(const XEvent& event)
    {
        switch (event.type)
        {
        case CreateNotify:
            m_windows[event.xcreatewindow.window].place = {event.xcreatewindow.x, event.xcreatewindow.y,
                                                           event.xcreatewindow.width, event.xcreatewindow.height};
            break;
        case ReparentNotify:
            // A window manager framing a window: the frame is what the player sees of it.
            if (IsProgram(event.xreparent.window))
                m_windows[event.xreparent.parent].program = true;
            break;
        case MapNotify:
        {
            Watched& watched = m_windows[event.xmap.window];
            watched.program = watched.program || IsProgram(event.xmap.window);
            if (watched.program && !watched.mapped)
                ++shown;
            watched.mapped = true;
            break;
        }
        case ConfigureNotify:
        {
            Watched& watched = m_windows[event.xconfigure.window];
            const Rect now = {event.xconfigure.x, event.xconfigure.y, event.xconfigure.width,
                              event.xconfigure.height};
            const Rect& was = watched.place;
            if (watched.mapped && (watched.program || IsProgram(event.xconfigure.window)) &&
                (now.left != was.left || now.top != was.top || now.width != was.width || now.height != was.height))
                moves.push_back(std::to_string(was.left) + "," + std::to_string(was.top) + " " +
                                std::to_string(was.width) + "x" + std::to_string(was.height) + " -> " +
                                std::to_string(now.left) + "," + std::to_string(now.top) + " " +
                                std::to_string(now.width) + "x" + std::to_string(now.height));
            watched.place = now;
            break;
        }
        case UnmapNotify:
            // Hidden again (on the way out, where a window manager may undo its frame): no longer seen.
            m_windows[event.xunmap.window].mapped = false;
            break;
        case DestroyNotify:
            m_windows.erase(event.xdestroywindow.window);
            break;
        default:
            break;
        }
    }

    bool IsProgram(Window window) const
    {
        return std::find(m_programWindows.begin(), m_programWindows.end(), window) != m_programWindows.end();
    }

    XDisplay m_display;
    std::map<Window, Watched> m_windows;
    std::vector<Window> m_programWindows;
};

Rect Centre(const Rect& rect)
{
    return {rect.left + rect.width / 2, rect.top + rect.height / 2, 0, 0};
}

// Puts a panel along the bottom of the screen where a window manager keeps windows off it; answers it, or
// nothing on a bare X server (whose work area is the whole screen).
std::unique_ptr<CBottomPanel> PanelOnTheDesktop(Display* display)
{
    if (!WindowManagerRuns(display))
        return nullptr;
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    auto panel = std::make_unique<CBottomPanel>(display);
    for (int tries = 0; tries < 40 && WorkArea(display).height == screenHeight; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return panel;
}

// Keeps the window manager from running for a while, as a machine busy with other work may: stopped now and
// let go on after the given time, on a thread of its own.
class CStalledWindowManager
{
public:
    CStalledWindowManager(pid_t manager, std::chrono::milliseconds stall) : m_manager(manager)
    {
        kill(m_manager, SIGSTOP);
        m_goOn = std::thread([this, stall] {
            std::this_thread::sleep_for(stall);
            kill(m_manager, SIGCONT);
        });
    }
    ~CStalledWindowManager() { m_goOn.join(); }

private:
    pid_t m_manager;
    std::thread m_goOn;
};

// Draws the screen's first frame as the main loop does, which shows its window.
void DrawFirstFrame(CGameMode& mode, sf::RenderWindow& window)
{
    mode.DrawBackground(&window);
    mode.Draw(&window);
    ShowDrawnWindow(window);
    window.display();
}

class WindowPlacementTest : public ::testing::Test
{
protected:
    // Activates the screen and checks that its window, frame and all, is centred on the work area, or starts
    // at the work area's top where it is taller.
    void ExpectCentredOnTheWorkArea(CGameMode& mode, const char* what)
    {
        SCOPED_TRACE(what);
        mode.Activate(&window);
        ASSERT_TRUE(window.isOpen());
        DrawFirstFrame(mode, window);
        WaitUntilViewable(display.get(), window.getSystemHandle());
        const Rect frame = SettledFrameOf(display.get(), window.getSystemHandle());
        const Rect area = WorkArea(display.get());

        EXPECT_NEAR(frame.left + frame.width / 2.0, area.left + area.width / 2.0, 1.0);
        if (frame.height <= area.height)
        {
            EXPECT_NEAR(frame.top + frame.height / 2.0, area.top + area.height / 2.0, 1.0);
            EXPECT_LE(frame.top + frame.height, area.top + area.height);
        }
        else
        {
            EXPECT_EQ(frame.top, area.top);
        }
        EXPECT_GE(frame.top, area.top);
        EXPECT_GE(frame.left, area.left);
        mode.Deactivate();
    }

    XDisplay display = OpenDisplay();
    CTestClock clock;
    CScriptedBoxes boxes;
    CScriptedNameDialog nameDialog;
    CTestDataFolder folder;
    const CTestServices services{folder, clock, boxes, nameDialog};
    // The window goes first: closing it puts back the last cursor it was given, which must still exist.
    CMenuGameMode menu{services};
    CMainGameMode game{services};
    CRecordsMode recordsScreen{services};
    CProgressMode progressScreen{services};
    CPracticeMode practiceScreen{services};
    CSettingsMode settingsScreen{services};
    sf::RenderWindow window;
};

TEST_F(WindowPlacementTest, EveryWindowIsShownWhereItStaysFromItsFirstFrame)
{
    ASSERT_TRUE(display);
    const std::unique_ptr<CBottomPanel> panel = PanelOnTheDesktop(display.get());
    folder.StoreRecords({{100, u"Игрок"}});
    CShownWindowsWatch watch(nullptr);

    // Each screen's window in place of the last, as a run opens them: none is shown before its first frame.
    std::vector<std::string> classes;
    const std::vector<CGameMode*> screens = {&menu, &game, &menu, &recordsScreen, &menu, &progressScreen,
                                             &practiceScreen, &progressScreen, &menu, &settingsScreen};
    for (CGameMode* mode : screens)
    {
        mode->Activate(&window);
        ASSERT_TRUE(window.isOpen());
        watch.Look(window.getSystemHandle());
        EXPECT_EQ(watch.shown, static_cast<int>(classes.size())) << "shown before its first frame";
        DrawFirstFrame(*mode, window);
        watch.Look(window.getSystemHandle());
        classes.push_back(ClassOf(display.get(), window.getSystemHandle()));
        mode->Deactivate();
    }

    EXPECT_EQ(watch.shown, static_cast<int>(screens.size()));
    EXPECT_EQ(watch.moves, std::vector<std::string>{});
    // Docks group the windows by one class, the one the desktop entry names.
    EXPECT_EQ(classes, std::vector<std::string>(screens.size(), "kutermik/Kutermik"));
}

TEST_F(WindowPlacementTest, TheNextWindowOpensCentredWhereThePlayerLeftTheLastOne)
{
    ASSERT_TRUE(display);
    const std::unique_ptr<CBottomPanel> panel = PanelOnTheDesktop(display.get());
    const Rect area = WorkArea(display.get());
    menu.Activate(&window);
    DrawFirstFrame(menu, window);
    WaitUntilViewable(display.get(), window.getSystemHandle());
    SettledFrameOf(display.get(), window.getSystemHandle());

    // Moved by the player towards the top-left corner: the game's window comes up round the same centre,
    // as far as the work area allows.
    window.setPosition({area.left + 40, area.top + 60});
    const Rect left = SettledFrameOf(display.get(), window.getSystemHandle());
    menu.Deactivate();
    game.Activate(&window);
    DrawFirstFrame(game, window);
    WaitUntilViewable(display.get(), window.getSystemHandle());
    const Rect shown = SettledFrameOf(display.get(), window.getSystemHandle());

    // Integer halves of odd sizes may put it a pixel either way.
    const Rect wanted = Centre(left);
    EXPECT_NEAR(shown.left,
                std::max(area.left, std::min(wanted.left - shown.width / 2, area.left + area.width - shown.width)), 1);
    EXPECT_NEAR(shown.top,
                std::max(area.top, std::min(wanted.top - shown.height / 2, area.top + area.height - shown.height)),
                1);
    game.Deactivate();
}

TEST_F(WindowPlacementTest, EveryScreenWindowLiesCentredOnTheWorkArea)
{
    ASSERT_TRUE(display);
    // A desktop with a task bar: the work area is the screen less the panel's strip.
    const std::unique_ptr<CBottomPanel> panel = PanelOnTheDesktop(display.get());
    if (panel)
    {
        ASSERT_EQ(WorkArea(display.get()).height,
                  DisplayHeight(display.get(), DefaultScreen(display.get())) - CBottomPanel::HEIGHT);
    }

    folder.StoreRecords({{100, u"Игрок"}});
    ExpectCentredOnTheWorkArea(menu, "menu");
    ExpectCentredOnTheWorkArea(game, "game");
    ExpectCentredOnTheWorkArea(recordsScreen, "records");
    ExpectCentredOnTheWorkArea(progressScreen, "progress");
    ExpectCentredOnTheWorkArea(practiceScreen, "practice");
    ExpectCentredOnTheWorkArea(settingsScreen, "settings");
    EXPECT_TRUE(boxes.boxes.empty());
}

// A window manager busy elsewhere tells a new window's frame late: the window is still placed with its frame,
// and so is each window after it, centred on the last.
TEST_F(WindowPlacementTest, AWindowManagerThatAnswersLateStillGetsEachWindowCentred)
{
    const char* manager = std::getenv("KUTERMIK_WINDOW_MANAGER_PID");
    if (manager == nullptr)
        GTEST_SKIP() << "run on a desktop of its own (tests/e2e/on-desktop.sh), which names its window manager";
    ASSERT_TRUE(display);
    const pid_t pid = static_cast<pid_t>(std::atol(manager));
    const std::unique_ptr<CBottomPanel> panel = PanelOnTheDesktop(display.get());
    folder.StoreRecords({{100, u"Игрок"}});
    {
        const CStalledWindowManager stalled(pid, std::chrono::milliseconds(1200));
        ExpectCentredOnTheWorkArea(menu, "menu, its frame told after a second");
    }
    ExpectCentredOnTheWorkArea(game, "game");
    {
        const CStalledWindowManager stalled(pid, std::chrono::milliseconds(1500));
        ExpectCentredOnTheWorkArea(recordsScreen, "records, its frame told after a second and a half");
    }
}

// Where the player clicks, in each screen's own coordinates: the drawn places of the buttons and tokens.
const sf::Vector2i MENU_PLAY = Centre(Layout::MENU_PLAY);
const sf::Vector2i MENU_EXIT = Centre(Layout::MENU_EXIT);
const sf::Vector2i RECORDS_TO_MENU = Centre(Layout::RECORDS_MENU);

// Clicks as a player would, one a frame, at the place each screen draws in the window it has now: the real
// pointer goes to that place in the window's pixels, wherever and however large the window is.
class CPlayerOnTheDesktop : public CEventSource
{
public:
    explicit CPlayerOnTheDesktop(Display* display) : m_display(display) {}

    void Click(sf::Vector2i point) { m_clicks.push_back(point); }

    bool PollEvent(CGameWindowInput& gameWindow, sf::Event& event) override
    {
        sf::RenderWindow& window = gameWindow.Window();
        if (m_clicks.empty() || m_clickedThisFrame)
        {
            m_clickedThisFrame = false;
            if (m_clicks.empty())
                window.close(); // the script is over and the run did not end: fail by a closed window
            return false;
        }
        Check(window);
        const sf::Vector2i pixel = window.mapCoordsToPixel(sf::Vector2f(m_clicks.front()));
        MovePointer(window, pixel.x, pixel.y);
        m_clicks.pop_front();
        m_clickedThisFrame = true;
        event = MouseReleased();
        return true;
    }

    // Each window as the player saw it: its size in pixels and its frame's height beyond it, and which frames
    // did not lie inside the work area.
    struct Seen
    {
        sf::Vector2u size;
        int frameHeight;
    };
    std::vector<Seen> seen;
    std::vector<std::string> outside;

private:
    void Check(const sf::RenderWindow& window)
    {
        if (window.getSystemHandle() == m_checked)
            return;
        m_checked = window.getSystemHandle();
        WaitUntilViewable(m_display, window.getSystemHandle());
        const Rect frame = SettledFrameOf(m_display, window.getSystemHandle());
        seen.push_back({window.getSize(), frame.height - static_cast<int>(window.getSize().y)});
        const Rect area = WorkArea(m_display);
        if (frame.left < area.left || frame.top < area.top || frame.left + frame.width > area.left + area.width ||
            frame.top + frame.height > area.top + area.height)
            outside.push_back(std::to_string(frame.width) + "x" + std::to_string(frame.height) + " at " +
                              std::to_string(frame.left) + "," + std::to_string(frame.top));
    }

    Display* m_display;
    std::deque<sf::Vector2i> m_clicks;
    bool m_clickedThisFrame = false;
    sf::WindowHandle m_checked = 0;
};

// On a laptop's screen the game's and the records' windows do not fit at their own size: drawn smaller,
// they are played by clicking where their buttons and tokens are drawn, from the menu to the table and out.
// Run with GDK_SCALE=2 (a 4K desktop at 200 %), each window is twice its size where that fits.
TEST(WindowFitTest, AWholeGameIsPlayedByTheDrawnPlacesOnWhateverScreenItRuns)
{
    XDisplay display = OpenDisplay();
    ASSERT_TRUE(display);
    const std::unique_ptr<CBottomPanel> panel = PanelOnTheDesktop(display.get());
    CTestDataFolder folder;
    folder.StoreRecords({{90, u"Аня"}});
    CScriptedBoxes boxes;
    CScriptedNameDialog nameDialog;
    nameDialog.steps = {{true, u"Тестер"}};
    CTestClock clock(0x1234'0000'0000 + 1000); // the deal's seed is the tick count's low 32 bits
    const CTestServices services{folder, clock, boxes, nameDialog};
    CMenuGameMode menu{services};
    CMainGameMode game{services};
    CRecordsMode recordsScreen{services};
    sf::RenderWindow window;
    OpenProgramWindow(window, sf::VideoMode(850, 650, 32), "start", sf::Style::Default);
    CGameWindowInput gameWindow(window);

    CPlayerOnTheDesktop player(display.get());
    player.Click(MENU_PLAY);
    for (std::uint32_t card : DealFromSeed(1000))
        player.Click(GameTokenCentre(CARD_ANSWERS[card]));
    player.Click(RECORDS_TO_MENU);
    player.Click(MENU_EXIT);

    EXPECT_EQ(RunMainLoop(gameWindow, CScreenRegistry(menu, {&game, &recordsScreen}), player, services.settings), 0);

    // Every token was hit at first click and the records screen's button led back to the menu.
    RecordsTable stored;
    ASSERT_TRUE(LoadRecords(folder.Data(), stored));
    EXPECT_EQ(stored, (RecordsTable{{150, u"Тестер"}, {90, u"Аня"}}));
    EXPECT_TRUE(boxes.beeps.empty());
    EXPECT_EQ(player.outside, std::vector<std::string>{});
    // The menu, the game, the records, the menu: each window at the desktop's scale where that fits, else
    // as large as fits.
    const char* gdkScale = std::getenv("GDK_SCALE");
    const unsigned scale = gdkScale != nullptr ? static_cast<unsigned>(std::atoi(gdkScale)) : 1;
    const Rect area = WorkArea(display.get());
    ASSERT_EQ(player.seen.size(), 4u);
    const sf::Vector2u own[] = {{850, 650}, {900, 800}, {800, 933}, {850, 650}};
    for (std::size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        const sf::Vector2u scaled = own[i] * scale;
        if (static_cast<int>(scaled.y) + player.seen[i].frameHeight <= area.height)
            EXPECT_EQ(player.seen[i].size, scaled);
        else
            EXPECT_LT(player.seen[i].size.y, scaled.y);
    }
}
}

namespace
{
// The window is handed to SFML in the C locale's character type; the player's locale, which GTK set and
// its boxes and dialog go on using, must be back the moment the window is open.
TEST(ProgramWindowLocaleTest, OpeningAWindowLeavesThePlayersLocaleAsItWas)
{
    const char* const utf8 = std::setlocale(LC_CTYPE, "C.UTF-8");
    ASSERT_NE(utf8, nullptr) << "the C.UTF-8 locale is missing";
    const std::string before = std::setlocale(LC_ALL, nullptr);
    sf::RenderWindow window;
    OpenProgramWindow(window, sf::VideoMode(320, 240, 32), "locale", sf::Style::Titlebar);
    OpenProgramWindow(window, sf::VideoMode(300, 200, 32), "locale", sf::Style::Titlebar);
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), before);
    EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), "C.UTF-8");
    window.close();
    std::setlocale(LC_CTYPE, "C");
}
}
