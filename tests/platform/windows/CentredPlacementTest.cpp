/*
 * Runs a table of window, reference and bounds rectangles through CentredPosition and checks the
 * top-left corner it returns; no real window is needed.
 */
#include "platform/windows/CentredPlacement.hpp"

#include <gtest/gtest.h>

namespace
{
struct PlacementCase
{
    const char* what;
    // Only its size matters: the row starting at 7,9 expects no trace of that offset.
    RECT window;
    RECT reference;
    RECT bounds;
    POINT expected;
};

const RECT SCREEN = {0, 0, 1920, 1040};

// Third row: centring gives x = 1500 + (400 - 540) / 2 = 1430, pulled back to 1920 - 540 = 1380.
// In the last row that right limit is -80, so the left bound must override it.
const PlacementCase CASES[] = {
    {"centred on the owner", {0, 0, 540, 310}, {500, 100, 1406, 925}, SCREEN, {683, 357}},
    {"odd sizes take integer halves", {7, 9, 548, 320}, {0, 0, 901, 825}, SCREEN, {180, 257}},
    {"past the right bound is pulled back", {0, 0, 540, 310}, {1500, 100, 1900, 500}, SCREEN, {1380, 145}},
    {"past the bottom bound is pulled back", {0, 0, 540, 310}, {100, 900, 500, 1100}, SCREEN, {30, 730}},
    {"past the left and top bounds is pushed in", {0, 0, 540, 310}, {-400, -300, 100, 100}, SCREEN, {0, 0}},
    {"bounds of a second screen", {0, 0, 540, 310}, {1900, 0, 2100, 200}, {1920, 0, 3840, 1040}, {1920, 0}},
    {"bigger than the bounds: the left and top bounds win", {0, 0, 2000, 1200}, {0, 0, 1920, 1040}, SCREEN, {0, 0}},
};
}

TEST(CentredPlacement, CentresOnTheReferenceAndStaysInsideTheBounds)
{
    for (const PlacementCase& test : CASES)
    {
        const POINT at = CentredPosition(test.window, test.reference, test.bounds);
        // A failed EXPECT lets the remaining rows run; the text names the row.
        EXPECT_EQ(at.x, test.expected.x) << test.what;
        EXPECT_EQ(at.y, test.expected.y) << test.what;
    }
}
