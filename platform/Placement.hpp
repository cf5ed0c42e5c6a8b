#pragma once

// Rectangles on the screen, in the screen's pixels, and where a window goes among them. Plain arithmetic:
// each platform asks its own desktop for the rectangles.

struct ScreenRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct ScreenPoint
{
    int x = 0;
    int y = 0;
};

// The top-left corner that centres a width × height window on the reference rectangle and keeps it inside
// the bounds: an edge past the right or bottom bound is pulled back first, then the left and top bounds
// win, so a window larger than the bounds starts at their left or top edge.
ScreenPoint CentredOrigin(int width, int height, const ScreenRect& reference, const ScreenRect& bounds);

// The area both rectangles cover; empty (zero width or height) when they do not meet.
ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b);

// The scale a screen of width × height is drawn at: the desktop's own scale where the window fits the room
// (the work area less the window manager's frame), else the largest multiple of 5 % that fits, 5 % at
// least. An unknown (empty) room is taken to fit.
float FittingScale(int width, int height, float desktopScale, int roomWidth, int roomHeight);

// A length at a scale, in whole pixels, never less than one.
int ScaledLength(int length, float scale);
