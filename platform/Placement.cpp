#include "platform/Placement.hpp"

#include <algorithm>
#include <cmath>

namespace
{
// A scale of n twentieths maps a short run of the screen's own pixels onto a whole number of the screen's
// (4 onto 3 at 75 %), which keeps thin lines and text even; an arbitrary fraction would not.
constexpr float SCALE_STEP = 0.05f;
}

ScreenPoint CentredOrigin(int width, int height, const ScreenRect& reference, const ScreenRect& bounds)
{
    ScreenPoint at = {reference.left + (reference.width - width) / 2, reference.top + (reference.height - height) / 2};
    at.x = std::max(bounds.left, std::min(at.x, bounds.left + bounds.width - width));
    at.y = std::max(bounds.top, std::min(at.y, bounds.top + bounds.height - height));
    return at;
}

ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b)
{
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const int right = std::min(a.left + a.width, b.left + b.width);
    const int bottom = std::min(a.top + a.height, b.top + b.height);
    if (right <= left || bottom <= top)
        return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

float FittingScale(int width, int height, float desktopScale, int roomWidth, int roomHeight)
{
    if (width <= 0 || height <= 0 || roomWidth <= 0 || roomHeight <= 0)
        return desktopScale;
    const float fits = std::min(static_cast<float>(roomWidth) / width, static_cast<float>(roomHeight) / height);
    if (fits >= desktopScale)
        return desktopScale;
    // The division may land a hair under an exact step (700 / 933 against 0.75).
    const float steps = std::floor(fits / SCALE_STEP + 1e-4f);
    return std::max(steps, 1.f) * SCALE_STEP;
}

int ScaledLength(int length, float scale)
{
    return std::max(1, static_cast<int>(std::lround(length * scale)));
}
