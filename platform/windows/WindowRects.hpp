#pragma once

#include "platform/Placement.hpp"

#include <windows.h>

// A Win32 rectangle (left, top, right, bottom) as a screen rectangle (left, top, width, height).
inline ScreenRect ToScreenRect(const RECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// The dots per inch Windows draws at 100 %.
constexpr UINT BASE_DPI = 96;

// How much wider and taller the frame makes a window than its client area.
struct FrameSize
{
    int width = 0;
    int height = 0;
};

// The system's two ways of growing a client rectangle into its window's: at a given DPI (Windows 10 1607 and
// later), or at the system's DPI, which is every monitor's on older systems.
using AdjustForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using AdjustForSystemFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD);

// The frame of a window of this style on a monitor of this DPI: the title bar and borders there are drawn at
// that monitor's own scale, which the system DPI is not once there are monitors of two scales. Without the
// call for a DPI, the system's.
inline FrameSize FrameAt(DWORD style, UINT dpi, AdjustForDpiFunction adjustForDpi, AdjustForSystemFunction adjust)
{
    RECT frame = {0, 0, 0, 0};
    if (adjustForDpi == nullptr || !adjustForDpi(&frame, style, FALSE, 0, dpi))
    {
        frame = {0, 0, 0, 0};
        adjust(&frame, style, FALSE, 0);
    }
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// A screen of its own width × height as a window on a monitor of this DPI with this work area: the scale it
// is drawn at and the window's whole size, its client area exactly the screen at that scale.
struct WindowSize
{
    float scale = 1.f;
    int width = 0;
    int height = 0;
};

inline WindowSize WindowSizeOnMonitor(int ownWidth, int ownHeight, UINT dpi, const ScreenRect& workArea,
                                      const FrameSize& frame)
{
    const float monitorScale = dpi > 0 ? static_cast<float>(dpi) / BASE_DPI : 1.f;
    const float scale = FittingScale(ownWidth, ownHeight, monitorScale, workArea.width - frame.width,
                                     workArea.height - frame.height);
    return {scale, ScaledLength(ownWidth, scale) + frame.width, ScaledLength(ownHeight, scale) + frame.height};
}
