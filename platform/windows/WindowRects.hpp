#pragma once

#include "platform/Placement.hpp"

#include <windows.h>

// A Win32 rectangle (left, top, right, bottom) as a screen rectangle (left, top, width, height).
inline ScreenRect ToScreenRect(const RECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}
