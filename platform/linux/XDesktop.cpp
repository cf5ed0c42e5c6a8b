#include "platform/linux/XDesktop.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
// A property of 32-bit items (which Xlib hands over as longs); empty when the window has none.
std::vector<long> LongsProperty(Display* display, Window window, const char* name, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, name, False);
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count, &left,
                           &data) != Success)
        return {};
    std::vector<long> values;
    if (data != nullptr && format == 32)
        values.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + count);
    if (data != nullptr)
        XFree(data);
    return values;
}

long Area(const ScreenRect& rect)
{
    return static_cast<long>(rect.width) * rect.height;
}

// Waits for the next event on the connection until the given time; false when none came.
bool WaitForEvent(Display* display, std::chrono::steady_clock::time_point giveUp)
{
    while (XPending(display) == 0)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd connection = {ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()) + 1);
    }
    return true;
}

std::vector<ScreenRect> Monitors(Display* display)
{
    std::vector<ScreenRect> monitors;
    int eventBase = 0;
    int errorBase = 0;
    if (XRRQueryExtension(display, &eventBase, &errorBase))
    {
        int count = 0;
        if (XRRMonitorInfo* info = XRRGetMonitors(display, DefaultRootWindow(display), True, &count))
        {
            for (int i = 0; i < count; ++i)
                monitors.push_back({info[i].x, info[i].y, info[i].width, info[i].height});
            XRRFreeMonitors(info);
        }
    }
    if (monitors.empty())
    {
        const int screen = DefaultScreen(display);
        monitors.push_back({0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)});
    }
    return monitors;
}
}

// The full wait is generous, since a busy machine may keep a window manager from answering for a while, and a
// frame taken as missing puts the window off centre and the windows after it, each centred on the last. A
// window manager that lists the request but never answers it would hold every screen change that long:
// once one request goes unanswered, the next ones wait only a moment, until one is answered again.
CXDesktop::CXDesktop(std::chrono::milliseconds frameWait) : m_display(XOpenDisplay(nullptr)), m_frameWait(frameWait)
{
}

CXDesktop::~CXDesktop()
{
    if (m_display != nullptr)
        XCloseDisplay(m_display);
}

bool CXDesktop::IsOpen() const
{
    return m_display != nullptr;
}

Display* CXDesktop::Connection() const
{
    return m_display;
}

bool CXDesktop::Supports(const char* hint)
{
    const Atom wanted = XInternAtom(m_display, hint, False);
    for (long atom : LongsProperty(m_display, DefaultRootWindow(m_display), "_NET_SUPPORTED", XA_ATOM))
    {
        if (static_cast<Atom>(atom) == wanted)
            return true;
    }
    return false;
}

FrameExtents CXDesktop::RequestFrameExtents(sf::WindowHandle window)
{
    // Without a window manager, or with one that never tells a frame beforehand, nothing will answer.
    if (!Supports("_NET_REQUEST_FRAME_EXTENTS"))
        return {};
    const Atom extents = XInternAtom(m_display, "_NET_FRAME_EXTENTS", False);
    // The window's own events on this connection (its exposures) go on being asked for.
    XWindowAttributes attributes = {};
    const long ownEvents = XGetWindowAttributes(m_display, window, &attributes) ? attributes.your_event_mask : NoEventMask;
    XSelectInput(m_display, window, ownEvents | PropertyChangeMask);
    XEvent request = {};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(m_display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    XFlush(m_display);

    // The answer is the property set on the window; other events on this connection wait their turn.
    const auto giveUp = std::chrono::steady_clock::now() + FrameWait();
    std::vector<XEvent> others;
    std::vector<long> sides = LongsProperty(m_display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    while (sides.size() != 4 && WaitForEvent(m_display, giveUp))
    {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == PropertyNotify && event.xproperty.window == window && event.xproperty.atom == extents)
            sides = LongsProperty(m_display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        else
            others.push_back(event);
    }
    for (auto event = others.rbegin(); event != others.rend(); ++event)
        XPutBackEvent(m_display, &*event);
    XSelectInput(m_display, window, ownEvents);

    m_unanswered = sides.size() != 4;
    if (m_unanswered)
        return {};
    return {static_cast<int>(sides[0]), static_cast<int>(sides[1]), static_cast<int>(sides[2]),
            static_cast<int>(sides[3])};
}

std::chrono::milliseconds CXDesktop::FrameWait() const
{
    return m_unanswered ? std::min(m_frameWait, FRAME_WAIT_AFTER_SILENCE) : m_frameWait;
}

float CXDesktop::Scale() const
{
    return DesktopScaleFrom(std::getenv("GDK_SCALE"), XResourceManagerString(m_display));
}

float DesktopScaleFrom(const char* gdkScale, const char* resources)
{
    if (gdkScale != nullptr)
    {
        char* end = nullptr;
        const long scale = std::strtol(gdkScale, &end, 10);
        if (end != gdkScale && *end == '\0' && scale >= 1 && scale <= 16)
            return static_cast<float>(scale);
    }
    const char* line = resources;
    while (line != nullptr && *line != '\0')
    {
        if (std::strncmp(line, "Xft.dpi:", 8) == 0)
        {
            char* end = nullptr;
            const double dpi = std::strtod(line + 8, &end);
            // A dpi worked out from a monitor's size (101, 139) means the nearest quarter step.
            if (end != line + 8 && dpi > 0 && dpi <= 1536)
                return std::max(1.f, static_cast<float>(std::round(dpi / 96 * 4) / 4));
        }
        line = std::strchr(line, '\n');
        if (line != nullptr)
            ++line;
    }
    return 1.f;
}

ScreenRect CXDesktop::FrameLeftBy(sf::WindowHandle window, const FrameExtents& frame)
{
    XWindowAttributes attributes = {};
    int x = 0;
    int y = 0;
    Window child = 0;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XGetWindowAttributes(m_display, window, &attributes) ||
        !XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child) ||
        !XQueryTree(m_display, window, &root, &parent, &children, &count))
        return {};
    if (children != nullptr)
        XFree(children);
    const bool putBack = parent == root && attributes.map_state != IsViewable;
    const int left = putBack ? x : x - frame.left;
    const int top = putBack ? y : y - frame.top;
    return {left, top, attributes.width + frame.left + frame.right, attributes.height + frame.top + frame.bottom};
}

ScreenRect CXDesktop::WorkAreaFor(const ScreenRect& rect)
{
    const std::vector<ScreenRect> monitors = Monitors(m_display);
    ScreenRect monitor = monitors.front();
    long most = 0;
    for (const ScreenRect& candidate : monitors)
    {
        const long covered = Area(Intersection(candidate, rect));
        if (covered > most)
        {
            most = covered;
            monitor = candidate;
        }
    }

    // The desktop's work area spans all monitors, one rectangle for each virtual desktop.
    const Window root = DefaultRootWindow(m_display);
    const std::vector<long> areas = LongsProperty(m_display, root, "_NET_WORKAREA", XA_CARDINAL);
    const std::vector<long> current = LongsProperty(m_display, root, "_NET_CURRENT_DESKTOP", XA_CARDINAL);
    const std::size_t desktop = current.empty() ? 0 : static_cast<std::size_t>(current.front());
    if (areas.size() < 4 * (desktop + 1))
        return monitor;
    const long* area = &areas[4 * desktop];
    const ScreenRect work = Intersection(monitor, {static_cast<int>(area[0]), static_cast<int>(area[1]),
                                                   static_cast<int>(area[2]), static_cast<int>(area[3])});
    return Area(work) > 0 ? work : monitor;
}
