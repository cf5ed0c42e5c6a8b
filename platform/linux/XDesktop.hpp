#pragma once

#include "platform/Placement.hpp"

#include <SFML/Window/WindowHandle.hpp>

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
    CXDesktop();
    ~CXDesktop();
    CXDesktop(const CXDesktop&) = delete;
    CXDesktop& operator=(const CXDesktop&) = delete;

    // Whether the X server could be reached.
    bool IsOpen() const;

    // The frame round the window, once the window manager has framed it (waited for a moment at most).
    FrameExtents FrameExtentsOf(sf::WindowHandle window);

    // The window with its frame, in screen pixels.
    ScreenRect FrameOf(sf::WindowHandle window);

    // The work area of the monitor that holds most of the rectangle (the first monitor when none does):
    // the monitor less the panels the desktop reports.
    ScreenRect WorkAreaFor(const ScreenRect& rect);

private:
    bool SupportsFrameExtents();

    Display* m_display;
};
