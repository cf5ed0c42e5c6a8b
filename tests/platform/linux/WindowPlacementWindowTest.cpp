#include "game/MainGameMode.hpp"
#include "game/ProgressMode.hpp"
#include "menu/MenuGameMode.hpp"
#include "records/RecordsMode.hpp"
#include "support/ScriptedBoxes.hpp"
#include "support/ScriptedNameDialog.hpp"
#include "support/TestClock.hpp"
#include "support/WindowSupport.hpp"
#include "support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <memory>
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
    const Services services{clock, boxes, nameDialog, folder.Data(), ExecutableResources()};
    // The window goes first: closing it puts back the last cursor it was given, which must still exist.
    CMenuGameMode menu{services};
    CMainGameMode game{services};
    CRecordsMode recordsScreen{services};
    CProgressMode progressScreen{services};
    sf::RenderWindow window;
};

TEST_F(WindowPlacementTest, EveryScreenWindowLiesCentredOnTheWorkArea)
{
    ASSERT_TRUE(display);
    std::unique_ptr<CBottomPanel> panel;
    if (WindowManagerRuns(display.get()))
    {
        // A desktop with a task bar: the work area is the screen less the panel's strip.
        const int screenHeight = DisplayHeight(display.get(), DefaultScreen(display.get()));
        panel = std::make_unique<CBottomPanel>(display.get());
        for (int tries = 0; tries < 40 && WorkArea(display.get()).height == screenHeight; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_EQ(WorkArea(display.get()).height, screenHeight - CBottomPanel::HEIGHT);
    }

    folder.StoreRecords({{100, u"Игрок"}});
    ExpectCentredOnTheWorkArea(menu, "menu");
    ExpectCentredOnTheWorkArea(game, "game");
    ExpectCentredOnTheWorkArea(recordsScreen, "records");
    ExpectCentredOnTheWorkArea(progressScreen, "progress");
    EXPECT_TRUE(boxes.boxes.empty());
}
}
