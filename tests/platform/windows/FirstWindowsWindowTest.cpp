#include "app/Application.hpp"
#include "app/MainLoop.hpp"
#include "platform/Clock.hpp"
#include "support/Places.hpp"
#include "support/WindowSupport.hpp"

#include <gtest/gtest.h>

#include <windows.h>

#include <GL/gl.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

// A start of the program watched from its first window message: its real start routine and loop, every window
// its thread makes, and whether each had presented its first frame when it became visible.
namespace
{
std::string Utf8(const wchar_t* text, int length)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::string TitleOf(HWND hwnd)
{
    wchar_t title[256] = {};
    return Utf8(title, GetWindowTextW(hwnd, title, 256));
}

std::string ClientSizeOf(HWND hwnd)
{
    RECT client = {};
    GetClientRect(hwnd, &client);
    return std::to_string(client.right) + "x" + std::to_string(client.bottom);
}

bool IsTopLevel(HWND hwnd)
{
    return (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) == 0;
}

BOOL CALLBACK CountWindow(HWND, LPARAM count)
{
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

int WindowsOfThisThread()
{
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

BOOL CALLBACK CountOtherThreadsWindow(HWND hwnd, LPARAM count)
{
    DWORD process = 0;
    if (GetWindowThreadProcessId(hwnd, &process) != GetCurrentThreadId() && process == GetCurrentProcessId())
        ++*reinterpret_cast<int*>(count);
    return TRUE;
}

// The top-level windows of this process that the watch of this thread does not see.
int WindowsOfOtherThreads()
{
    int count = 0;
    EnumWindows(&CountOtherThreadsWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

// The frame about to be presented in the window, read from its back buffer.
std::vector<unsigned char> FrameBeingPresented(HWND hwnd)
{
    RECT client = {};
    GetClientRect(hwnd, &client);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(client.right) * client.bottom * 4);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, client.right, client.bottom, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

bool IsOneColour(const std::vector<unsigned char>& pixels)
{
    for (std::size_t at = 4; at < pixels.size(); at += 4)
        if (!std::equal(pixels.begin(), pixels.begin() + 3, pixels.begin() + static_cast<std::ptrdiff_t>(at)))
            return false;
    return true;
}

using SwapBuffersFunction = BOOL(WINAPI*)(HDC);
}

// The import table's entry through which SFML presents each frame; the watch takes it while it runs.
extern "C" SwapBuffersFunction __imp_SwapBuffers;

namespace
{
// Writes down, from the moment it is made, each window this thread, the program's one, makes (creation and
// activation by a CBT hook), each top-level one that becomes visible or is moved while visible (the messages a
// window gets, after it has handled them) and each window's first two frames presented. A window that becomes
// visible is written down with its title and client size, "drawn" when it had presented a frame that is not one
// flat colour before, else "blank".
class CWindowsWatch
{
public:
    CWindowsWatch()
    {
        s_watch = this;
        m_realSwapBuffers = __imp_SwapBuffers;
        SetImportEntry(&PresentedBy);
        const DWORD thread = GetCurrentThreadId();
        m_hooks = {SetWindowsHookExW(WH_CBT, &OnCbt, nullptr, thread),
                   SetWindowsHookExW(WH_CALLWNDPROC, &OnMessage, nullptr, thread),
                   SetWindowsHookExW(WH_CALLWNDPROCRET, &OnMessageHandled, nullptr, thread)};
    }
    ~CWindowsWatch()
    {
        for (HHOOK hook : m_hooks)
            UnhookWindowsHookEx(hook);
        SetImportEntry(m_realSwapBuffers);
        s_watch = nullptr;
    }
    CWindowsWatch(const CWindowsWatch&) = delete;
    CWindowsWatch& operator=(const CWindowsWatch&) = delete;

    bool Hooked() const
    {
        for (HHOOK hook : m_hooks)
            if (hook == nullptr)
                return false;
        return __imp_SwapBuffers == &PresentedBy;
    }

    std::vector<std::string> log;          // everything seen, in order
    std::vector<std::string> shown;        // each window as it became visible
    std::vector<std::string> made;         // the title of each top-level window made
    std::vector<std::string> secondFrames; // each window's second frame presented: the same as its first, or not
    int otherThreadsWindows = 0;           // the most windows other threads of the process had when one was shown

    std::string Log() const
    {
        std::string text;
        for (const std::string& line : log)
            text += "  " + line + "\n";
        return text;
    }

private:
    struct Watched
    {
        bool visible = false;
        bool drawn = false; // a frame that is not one flat colour has been presented
        int presents = 0;
        std::vector<unsigned char> firstFrame;
        RECT place = {};
    };

    static void SetImportEntry(SwapBuffersFunction function)
    {
        DWORD was = 0;
        VirtualProtect(&__imp_SwapBuffers, sizeof __imp_SwapBuffers, PAGE_READWRITE, &was);
        __imp_SwapBuffers = function;
        VirtualProtect(&__imp_SwapBuffers, sizeof __imp_SwapBuffers, was, &was);
    }

    static BOOL WINAPI PresentedBy(HDC dc)
    {
        const HWND hwnd = WindowFromDC(dc);
        Watched& watched = s_watch->m_windows[hwnd];
        if (watched.presents < 2 || !watched.drawn)
        {
            const std::vector<unsigned char> frame = FrameBeingPresented(hwnd);
            const bool oneColour = IsOneColour(frame);
            if (watched.presents == 0)
            {
                watched.firstFrame = frame;
                s_watch->log.push_back("first frame presented: " + TitleOf(hwnd) + (oneColour ? " (one colour)" : ""));
            }
            else if (watched.presents == 1)
            {
                s_watch->secondFrames.push_back(TitleOf(hwnd) + (frame == watched.firstFrame ? " same" : " changed"));
            }
            watched.drawn = watched.drawn || !oneColour;
        }
        ++watched.presents;
        return s_watch->m_realSwapBuffers(dc);
    }

    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam)
    {
        if (s_watch != nullptr && code == HCBT_CREATEWND)
        {
            const CREATESTRUCTW& creation = *reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
            const bool named = creation.lpszName != nullptr && HIWORD(creation.lpszName) != 0;
            const std::string title = named ? Utf8(creation.lpszName, lstrlenW(creation.lpszName)) : std::string();
            const bool topLevel = (creation.style & WS_CHILD) == 0;
            s_watch->log.push_back(std::string(topLevel ? "made: " : "made child: ") + title +
                                   ((creation.style & WS_VISIBLE) ? " (visible)" : ""));
            if (topLevel)
                s_watch->made.push_back(title);
            s_watch->m_windows[reinterpret_cast<HWND>(wParam)] = Watched{};
        }
        else if (s_watch != nullptr && code == HCBT_ACTIVATE)
        {
            const HWND hwnd = reinterpret_cast<HWND>(wParam);
            s_watch->log.push_back("activated: " + TitleOf(hwnd) + (IsWindowVisible(hwnd) ? "" : " (hidden)"));
        }
        else if (s_watch != nullptr && code == HCBT_DESTROYWND)
        {
            s_watch->log.push_back("destroyed: " + TitleOf(reinterpret_cast<HWND>(wParam)));
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // A request to show, which a window may yet keep from taking effect.
    static LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && s_watch != nullptr && message.message == WM_SHOWWINDOW && message.wParam)
            s_watch->log.push_back("asked to show: " + TitleOf(message.hwnd));
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static LRESULT CALLBACK OnMessageHandled(int code, WPARAM wParam, LPARAM lParam)
    {
        const CWPRETSTRUCT& message = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (code == HC_ACTION && s_watch != nullptr && message.message == WM_WINDOWPOSCHANGED &&
            IsTopLevel(message.hwnd))
            s_watch->Note(message.hwnd);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    void Note(HWND hwnd)
    {
        Watched& watched = m_windows[hwnd];
        RECT place = {};
        GetWindowRect(hwnd, &place);
        const bool visible = IsWindowVisible(hwnd) != FALSE;
        if (visible && !watched.visible)
        {
            const std::string line = TitleOf(hwnd) + " " + ClientSizeOf(hwnd) +
                                     (watched.drawn ? " drawn" : " blank");
            log.push_back("shown: " + line);
            shown.push_back(line);
            otherThreadsWindows = std::max(otherThreadsWindows, WindowsOfOtherThreads());
        }
        else if (!visible && watched.visible)
        {
            log.push_back("hidden: " + TitleOf(hwnd));
        }
        else if (visible && !EqualRect(&place, &watched.place))
        {
            log.push_back("moved: " + TitleOf(hwnd) + " " + std::to_string(watched.place.left) + "," +
                          std::to_string(watched.place.top) + " -> " + std::to_string(place.left) + "," +
                          std::to_string(place.top) + " " + ClientSizeOf(hwnd));
        }
        watched.visible = visible;
        watched.place = place;
    }

    static CWindowsWatch* s_watch;
    SwapBuffersFunction m_realSwapBuffers = nullptr;
    std::vector<HHOOK> m_hooks;
    std::map<HWND, Watched> m_windows;
};

CWindowsWatch* CWindowsWatch::s_watch = nullptr;

// Plays the start as a player does: once the first window has been on show for a few frames, a click on Play;
// once the next one has, the close button. Nothing else reaches the screens: the windows' own input is
// taken from their queues and dropped. A run whose windows never show ends after a bounded number of frames.
class CPlayThenClose : public CEventSource
{
public:
    bool PollEvent(CGameWindowInput& gameWindow, sf::Event& event) override
    {
        sf::Event own;
        while (gameWindow.Poll(own))
        {
        }
        if (m_pending.empty())
            EndOfFrame(gameWindow.Window());
        if (m_pending.empty())
            return false;
        event = m_pending.front();
        m_pending.pop_front();
        return true;
    }

private:
    static constexpr int FRAMES_ON_SHOW = 3;
    static constexpr int FRAME_LIMIT = 2000;

    void EndOfFrame(sf::RenderWindow& window)
    {
        const HWND hwnd = window.getSystemHandle();
        if (hwnd != m_window)
        {
            m_window = hwnd;
            m_framesOnShow = 0;
        }
        if (IsWindowVisible(hwnd))
            ++m_framesOnShow;
        sf::Event close{};
        close.type = sf::Event::Closed;
        if (++m_frames == FRAME_LIMIT)
        {
            m_pending.push_back(close);
            return;
        }
        if (m_framesOnShow != FRAMES_ON_SHOW)
            return;
        if (++m_windowsOnShow == 1)
        {
            const sf::Vector2i play = window.mapCoordsToPixel(sf::Vector2f(Centre(Layout::MENU_PLAY)));
            MovePointer(window, play.x, play.y);
            m_pending.push_back(MousePressed(sf::Mouse::Left, play.x, play.y));
            m_pending.push_back(MouseReleased(sf::Mouse::Left, play.x, play.y));
        }
        else
        {
            m_pending.push_back(close);
        }
    }

    std::deque<sf::Event> m_pending;
    HWND m_window = nullptr;
    int m_framesOnShow = 0;
    int m_windowsOnShow = 0;
    int m_frames = 0;
};

// The player sees one window, the menu, with its first frame in it, and then the game's: the start window is
// made but never shown, no window is visible before it has presented a drawn frame, and none moves once it is.
// The frame a window is shown with is the one it presents next: nothing else comes between.
TEST(FirstWindowsTest, AStartShowsTheMenuDrawnThenTheGameDrawnAndNoOtherWindow)
{
    ASSERT_EQ(WindowsOfThisThread(), 0) << "a window was made before the watch";
    CWindowsWatch watch;
    ASSERT_TRUE(watch.Hooked());

    CPlayThenClose events;
    const int exitCode = RunApplication(events, SystemClock());

    SCOPED_TRACE("every window of the run:\n" + watch.Log());
    EXPECT_EQ(exitCode, EXIT_WINDOW_CLOSED) << "the run did not reach the game's window";
    EXPECT_EQ(watch.shown, (std::vector<std::string>{"Кутерьмик! 850x650 drawn", "Кутерьмик! 900x800 drawn"}));
    EXPECT_NE(std::find(watch.made.begin(), watch.made.end(), "Детство Шуршалона!"), watch.made.end())
        << "the start window was not made";
    EXPECT_EQ(watch.otherThreadsWindows, 0) << "the program made windows the watch of its thread cannot see";
    EXPECT_EQ(watch.secondFrames, (std::vector<std::string>{"Кутерьмик! same", "Кутерьмик! same"}));
    for (const std::string& line : watch.log)
        EXPECT_NE(line.rfind("moved: ", 0), 0u) << line;
}
}
