#include "platform/Placement.hpp"

#include <algorithm>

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
