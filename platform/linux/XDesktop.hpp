#pragma once

#include "platform/Placement.hpp"

#include <SFML/Window/WindowHandle.hpp>

#include <chrono>

// Xlib's own header stays out: its macros (None, Status, ...) break SFML's headers included after it.
typedef struct _XDisplay Display;

// The frame a window manager draws round a window: its widths on each side; all zero without one.
struct FrameExtents
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// What the X desktop says about its monitors, its panels and the frames round windows, read through a
// connection of its own for as long as this lives.
class CXDesktop
{
public:
    // How long a window manager that says it tells the frame beforehand gets to answer at first.
    static constexpr std::chrono::milliseconds FRAME_WAIT{3000};
    // How long it gets once it has left a request unanswered: no longer than an idle one takes.
    static constexpr std::chrono::milliseconds FRAME_WAIT_AFTER_SILENCE{50};

    // Waits up to frameWait for the frame at first.
    explicit CXDesktop(std::chrono::milliseconds frameWait = FRAME_WAIT);
    ~CXDesktop();
    CXDesktop(const CXDesktop&) = delete;
    CXDesktop& operator=(const CXDesktop&) = delete;

    // Whether the X server could be reached.
    bool IsOpen() const;

    // The connection itself; null when the server could not be reached.
    Display* Connection() const;

    // The frame the window manager will draw round a window not yet shown, asked of it beforehand and waited
    // for (FrameWait); all zero at once without a window manager that answers such a request, and all zero
    // after the wait when it does not answer this one.
    FrameExtents RequestFrameExtents(sf::WindowHandle window);

    // How long the next request for a frame waits for the answer: the full wait, or only a moment once a
    // request went unanswered, until the window manager answers one again.
    std::chrono::milliseconds FrameWait() const;

    // The scale the desktop draws at, as GTK takes it: GDK_SCALE, else the resources' Xft.dpi over 96.
    float Scale() const;

    // Where the frame of a window the program is replacing lies, or lay if the window was just hidden: a
    // window manager puts a hidden window back on the screen where its frame's top-left corner was, and may
    // drop its note of the frame, so the frame is the one the window was given when it was made.
    ScreenRect FrameLeftBy(sf::WindowHandle window, const FrameExtents& frame);

    // The work area of the monitor that holds most of the rectangle (the first monitor when none does):
    // the monitor less the panels the desktop reports.
    ScreenRect WorkAreaFor(const ScreenRect& rect);

private:
    bool Supports(const char* hint);

    Display* m_display;
    std::chrono::milliseconds m_frameWait;
    bool m_unanswered = false;
};

// The desktop's scale from GDK_SCALE (a whole number from 1; null when unset) and the X resources' text
// (which may hold "Xft.dpi:\t144"): GDK_SCALE where valid, else Xft.dpi / 96 to the nearest quarter and 1 at
// least, else 1.
float DesktopScaleFrom(const char* gdkScale, const char* resources);
