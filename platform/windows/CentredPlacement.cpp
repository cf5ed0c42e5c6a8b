/*
 * Centres one rectangle on another, then shifts the result to fit the bounds.
 */
#include "platform/windows/CentredPlacement.hpp"

POINT CentredPosition(const RECT& window, const RECT& reference, const RECT& bounds)
{
    const LONG width = window.right - window.left;
    const LONG height = window.bottom - window.top;
    // A reference from 100 to 500 and a width of 200 give 300 - 100 = 200.
    POINT at = {(reference.left + reference.right) / 2 - width / 2, (reference.top + reference.bottom) / 2 - height / 2};
    if (at.x + width > bounds.right)
        at.x = bounds.right - width;
    if (at.y + height > bounds.bottom)
        at.y = bounds.bottom - height;
    if (at.x < bounds.left)
        at.x = bounds.left;
    if (at.y < bounds.top)
        at.y = bounds.top;
    return at;
}
