#include "game/MainGameMode.hpp"
#include "training/ProgressMode.hpp"
#include "menu/MenuGameMode.hpp"
#include "platform/Placement.hpp"
#include "platform/ProgramWindow.hpp"
#include "records/RecordsMode.hpp"
#include "support/ScriptedBoxes.hpp"
#include "support/ScriptedNameDialog.hpp"
#include "support/TestClock.hpp"
#include "support/TestDataFolder.hpp"
#include "support/TestServices.hpp"

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <utility>
#include <string>
#include <vector>

// Where the real screens' windows lie: their whole frame centred on the work area of their monitor, as the
// system reports it, or at its top where a window is taller.
namespace
{
std::string Describe(const RECT& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left) +
           "x" + std::to_string(rect.bottom - rect.top);
}

// Watches this thread's top-level windows from their creation: where each is when it is first shown, and
// every change of place or size while it is shown.
class CShownWindowsWatch
{
public:
    CShownWindowsWatch()
    {
        s_watch = this;
        m_hook = SetWindowsHookExW(WH_CALLWNDPROC, &CShownWindowsWatch::OnMessage, nullptr, GetCurrentThreadId());
    }
    ~CShownWindowsWatch()
    {
        UnhookWindowsHookEx(m_hook);
        s_watch = nullptr;
    }
    CShownWindowsWatch(const CShownWindowsWatch&) = delete;
    CShownWindowsWatch& operator=(const CShownWindowsWatch&) = delete;

    std::vector<std::string> moves;
    int shown = 0;

private:
    struct Watched
    {
        RECT place;
        bool shown;
    };

    static LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && s_watch != nullptr && GetParent(message->hwnd) == nullptr)
        {
            if (message->message == WM_WINDOWPOSCHANGED)
                s_watch->Note(message->hwnd, *reinterpret_cast<const WINDOWPOS*>(message->lParam));
            else if (message->message == WM_DESTROY)
                s_watch->m_windows.erase(message->hwnd);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    void Note(HWND hwnd, const WINDOWPOS& change)
    {
        Watched& watched = m_windows.emplace(hwnd, Watched{{}, false}).first->second;
        RECT now = {};
        GetWindowRect(hwnd, &now);
        if (change.flags & SWP_HIDEWINDOW)
        {
            watched.shown = false;
        }
        else if (!watched.shown && IsWindowVisible(hwnd))
        {
            watched.shown = true;
            watched.place = now;
            ++shown;
        }
        else if (watched.shown && !EqualRect(&now, &watched.place))
        {
            moves.push_back(Describe(watched.place) + " -> " + Describe(now));
            watched.place = now;
        }
    }

    static CShownWindowsWatch* s_watch;
    HHOOK m_hook = nullptr;
    std::map<HWND, Watched> m_windows;
};

CShownWindowsWatch* CShownWindowsWatch::s_watch = nullptr;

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
    void ExpectCentredOnTheWorkArea(CGameMode& mode, const char* what)
    {
        SCOPED_TRACE(what);
        mode.Activate(&window);
        ASSERT_TRUE(window.isOpen());
        const HWND hwnd = window.getSystemHandle();
        RECT frame = {};
        ASSERT_TRUE(GetWindowRect(hwnd, &frame));
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof monitor;
        ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor));
        const RECT& area = monitor.rcWork;

        EXPECT_NEAR((frame.left + frame.right) / 2.0, (area.left + area.right) / 2.0, 1.0);
        if (frame.bottom - frame.top <= area.bottom - area.top)
            EXPECT_NEAR((frame.top + frame.bottom) / 2.0, (area.top + area.bottom) / 2.0, 1.0);
        else
            EXPECT_EQ(frame.top, area.top);
        EXPECT_GE(frame.top, area.top);
        EXPECT_GE(frame.left, area.left);
        mode.Deactivate();
    }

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
    sf::RenderWindow window;
};

TEST_F(WindowPlacementTest, EveryScreenWindowLiesCentredOnTheWorkArea)
{
    folder.StoreRecords({{100, u"Игрок"}});
    ExpectCentredOnTheWorkArea(menu, "menu");
    ExpectCentredOnTheWorkArea(game, "game");
    ExpectCentredOnTheWorkArea(recordsScreen, "records");
    ExpectCentredOnTheWorkArea(progressScreen, "progress");
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(WindowPlacementTest, EveryWindowIsShownWhereItStaysFromItsFirstFrame)
{
    folder.StoreRecords({{100, u"Игрок"}});
    CShownWindowsWatch watch;

    // The start window, never shown, then each screen's window in place of the last, as a run opens them: none
    // is shown before its first frame.
    OpenProgramWindow(window, sf::VideoMode(850, 650, 32), "start", sf::Style::Default);
    const std::vector<CGameMode*> screens = {&menu, &game, &menu, &recordsScreen, &menu, &progressScreen};
    int drawn = 0;
    for (CGameMode* mode : screens)
    {
        mode->Activate(&window);
        ASSERT_TRUE(window.isOpen());
        EXPECT_EQ(watch.shown, drawn) << "shown before its first frame";
        DrawFirstFrame(*mode, window);
        EXPECT_EQ(watch.shown, ++drawn);
        mode->Deactivate();
    }

    EXPECT_EQ(watch.moves, std::vector<std::string>{});
}
}

namespace
{
// The frame the system draws round a window of this style at this DPI.
RECT FrameAtDpi(HWND hwnd, UINT dpi)
{
    using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    const auto adjustForDpi = reinterpret_cast<AdjustForDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT frame = {0, 0, 0, 0};
    if (adjustForDpi != nullptr)
        adjustForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE, 0, dpi);
    return frame;
}

// A window moved to a monitor of another scale, or whose monitor's scale changed, keeps the corner the system
// suggests and takes the size of its screen at the new scale inside the frame of the new DPI. The system's
// suggestion is the whole window scaled by the ratio of the scales, frame and all: frames do not grow in
// proportion to the DPI, so that would leave the client area off by the difference. Through every change the
// screen goes on drawing and reading the pointer in its own coordinates.
TEST(MonitorScaleChangeTest, TheWindowKeepsTheSuggestedCornerAndTakesItsScreensSizeInTheNewDpisFrame)
{
    ASSERT_NE(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi"), nullptr);
    sf::RenderWindow window;
    OpenProgramWindow(window, sf::VideoMode(400, 300, 32), "scale", sf::Style::Titlebar);
    ASSERT_TRUE(window.isOpen());
    const HWND hwnd = window.getSystemHandle();
    ASSERT_EQ(window.getSize(), sf::Vector2u(400, 300)) << "the window tests run on a monitor at 100 %";

    UINT dpi = 96;
    for (const UINT newDpi : {192u, 120u, 96u})
    {
        SCOPED_TRACE(newDpi);
        RECT was = {};
        ASSERT_TRUE(GetWindowRect(hwnd, &was));
        const auto scaled = [&](LONG length) {
            return MulDiv(length, static_cast<int>(newDpi), static_cast<int>(dpi));
        };
        RECT suggested = {was.left + 10, was.top + 20, was.left + 10 + scaled(was.right - was.left),
                          was.top + 20 + scaled(was.bottom - was.top)};
        SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(newDpi, newDpi), reinterpret_cast<LPARAM>(&suggested));
        sf::Event event;
        while (window.pollEvent(event))
        {
        }
        dpi = newDpi;

        const RECT frame = FrameAtDpi(hwnd, newDpi);
        RECT now = {};
        ASSERT_TRUE(GetWindowRect(hwnd, &now));
        const int width = ScaledLength(400, newDpi / 96.f) + (frame.right - frame.left);
        const int height = ScaledLength(300, newDpi / 96.f) + (frame.bottom - frame.top);
        EXPECT_EQ(Describe(now), Describe(RECT{suggested.left, suggested.top, suggested.left + width,
                                               suggested.top + height}));
        EXPECT_EQ(window.getView().getSize(), sf::Vector2f(400.f, 300.f));
    }

    // Back at the monitor's own DPI, the one whose frame the system draws here: the client area is the screen
    // to the pixel, and a pixel maps to the same point of the screen it did.
    EXPECT_EQ(window.getSize(), sf::Vector2u(400, 300));
    for (const auto& [pixel, coords] : {std::pair{sf::Vector2i(400, 300), sf::Vector2f(400.f, 300.f)},
                                         std::pair{sf::Vector2i(100, 50), sf::Vector2f(100.f, 50.f)}})
    {
        EXPECT_NEAR(window.mapPixelToCoords(pixel).x, coords.x, 0.01f);
        EXPECT_NEAR(window.mapPixelToCoords(pixel).y, coords.y, 0.01f);
    }
}
}
