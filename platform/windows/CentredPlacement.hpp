#pragma once

#include <windows.h>

// The top-left corner that centres a window on the reference rectangle and keeps it inside the bounds:
// an edge past the right or bottom bound is pulled back first, then the left and top bounds win.
POINT CentredPosition(const RECT& window, const RECT& reference, const RECT& bounds);
