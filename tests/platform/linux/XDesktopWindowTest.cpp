#include "platform/linux/XDesktop.hpp"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <memory>

namespace
{
using XDisplay = std::unique_ptr<Display, int (*)(Display*)>;

// A window manager that lists the request for a frame beforehand among what it supports and never answers
// it: the list on the root window, and nothing else. Only where no real window manager runs.
class CSilentWindowManager
{
public:
    CSilentWindowManager() : m_display(XOpenDisplay(nullptr), XCloseDisplay)
    {
        const Atom request = XInternAtom(m_display.get(), "_NET_REQUEST_FRAME_EXTENTS", False);
        XChangeProperty(m_display.get(), DefaultRootWindow(m_display.get()), Supported(), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&request), 1);
        XSync(m_display.get(), False);
    }
    ~CSilentWindowManager()
    {
        XDeleteProperty(m_display.get(), DefaultRootWindow(m_display.get()), Supported());
        XSync(m_display.get(), False);
    }

private:
    Atom Supported() { return XInternAtom(m_display.get(), "_NET_SUPPORTED", False); }

    XDisplay m_display;
};

bool WindowManagerRuns(Display* display)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False),
                       0, 1, False, AnyPropertyType, &type, &format, &count, &left, &data);
    if (data != nullptr)
        XFree(data);
    return count > 0;
}

// The frame as a window manager tells it: set on the window.
void TellFrame(Display* display, Window window, const FrameExtents& frame)
{
    const long sides[4] = {frame.left, frame.right, frame.top, frame.bottom};
    XChangeProperty(display, window, XInternAtom(display, "_NET_FRAME_EXTENTS", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(sides), 4);
}

// A window manager that lists the request but leaves it unanswered would hold every new window for the whole
// wait: after one unanswered request the next ones wait only a moment, and an answer brings the full wait back.
TEST(FrameExtentsRequestTest, OnlyTheFirstUnansweredRequestIsWaitedForInFull)
{
    XDisplay display(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_TRUE(display);
    if (WindowManagerRuns(display.get()))
        GTEST_SKIP() << "a window manager runs on this display; the silent one must be the only one";
    const CSilentWindowManager silent;
    const std::chrono::milliseconds fullWait(300);
    CXDesktop desktop(fullWait);
    ASSERT_TRUE(desktop.IsOpen());
    EXPECT_EQ(desktop.FrameWait().count(), fullWait.count());

    const FrameExtents told = {1, 2, 24, 3};
    const struct
    {
        const char* what;
        bool answered; // the window manager's answer is on the window by the time it is looked for
        FrameExtents frame;
        std::chrono::milliseconds nextWait;
    } steps[] = {
        {"the first request, unanswered", false, {}, CXDesktop::FRAME_WAIT_AFTER_SILENCE},
        {"the next, unanswered as well", false, {}, CXDesktop::FRAME_WAIT_AFTER_SILENCE},
        {"an answered one", true, told, fullWait},
        {"unanswered again", false, {}, CXDesktop::FRAME_WAIT_AFTER_SILENCE},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        Display* connection = desktop.Connection();
        const Window window =
            XCreateSimpleWindow(connection, DefaultRootWindow(connection), 0, 0, 200, 100, 0, 0, 0);
        if (step.answered)
            TellFrame(connection, window, told);
        const FrameExtents frame = desktop.RequestFrameExtents(window);
        EXPECT_EQ(frame.left, step.frame.left);
        EXPECT_EQ(frame.right, step.frame.right);
        EXPECT_EQ(frame.top, step.frame.top);
        EXPECT_EQ(frame.bottom, step.frame.bottom);
        EXPECT_EQ(desktop.FrameWait().count(), step.nextWait.count()) << "ms, the next wait";
        XDestroyWindow(connection, window);
    }
}
}
