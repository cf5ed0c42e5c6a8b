/*
 * Checks the arithmetic that places and sizes windows, with plain numbers and no real screen.
 * CentredOrigin centres a window on a reference and keeps it in bounds, Intersection gives the
 * part two rectangles share, FittingScale picks a drawing scale for the room there is, and
 * ScaledLength turns a scaled length into pixels. Rectangles are given as left, top, width and
 * height, not as two corners.
 */
#include "platform/Placement.hpp"

#include <gtest/gtest.h>

namespace
{
struct PlacementCase
{
    const char* what;
    int width;
    int height;
    ScreenRect reference;
    ScreenRect bounds;
    ScreenPoint expected;
};

// A full HD screen less 40 rows at the bottom.
const ScreenRect SCREEN = {0, 0, 1920, 1040};

// In the first row, x is 500 + (906 - 540) / 2 = 683 and y is 100 + (825 - 310) / 2 = 357, the
// half pixel dropped. In the third, centring gives x = 1430, but 1430 + 540 passes 1920, so x
// becomes 1380. A window larger than the bounds cannot satisfy both sides, and then the left and
// top win so that its start stays visible.
const PlacementCase CASES[] = {
    {"centred on the owner", 540, 310, {500, 100, 906, 825}, SCREEN, {683, 357}},
    {"odd sizes take integer halves", 541, 311, {0, 0, 901, 825}, SCREEN, {180, 257}},
    {"past the right bound is pulled back", 540, 310, {1500, 100, 400, 400}, SCREEN, {1380, 145}},
    {"past the bottom bound is pulled back", 540, 310, {100, 900, 400, 200}, SCREEN, {30, 730}},
    {"past the left and top bounds is pushed in", 540, 310, {-400, -300, 500, 400}, SCREEN, {0, 0}},
    {"bounds of a second screen", 540, 310, {1900, 0, 200, 200}, {1920, 0, 1920, 1040}, {1920, 0}},
    {"bigger than the bounds: the left and top bounds win", 2000, 1200, {0, 0, 1920, 1040}, SCREEN, {0, 0}},
    {"a work area below a top panel", 850, 650, {0, 28, 1920, 1052}, {0, 28, 1920, 1052}, {535, 229}},
    {"taller than the work area: starts at its top", 800, 933, {0, 24, 1366, 704}, {0, 24, 1366, 704}, {283, 24}},
};
}

TEST(Placement, CentresOnTheReferenceAndStaysInsideTheBounds)
{
    for (const PlacementCase& test : CASES)
    {
        const ScreenPoint at = CentredOrigin(test.width, test.height, test.reference, test.bounds);
        EXPECT_EQ(at.x, test.expected.x) << test.what;
        EXPECT_EQ(at.y, test.expected.y) << test.what;
    }
}

TEST(Placement, IntersectionIsWhatBothCover)
{
    const struct
    {
        ScreenRect a;
        ScreenRect b;
        ScreenRect expected;
    } cases[] = {
        {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, {0, 0, 1920, 1040}},
        {{1920, 0, 1280, 1024}, {0, 30, 3200, 1050}, {1920, 30, 1280, 994}},
        {{0, 0, 100, 100}, {50, 60, 100, 100}, {50, 60, 50, 40}},
    };
    for (const auto& test : cases)
    {
        const ScreenRect both = Intersection(test.a, test.b);
        EXPECT_EQ(both.left, test.expected.left);
        EXPECT_EQ(both.top, test.expected.top);
        EXPECT_EQ(both.width, test.expected.width);
        EXPECT_EQ(both.height, test.expected.height);
    }
    // Rectangles that do not meet give width 0, not the -100 that plain subtraction of the edges
    // would give.
    EXPECT_EQ(Intersection({0, 0, 100, 100}, {200, 0, 100, 100}).width, 0);
}

// The desktop's scale is an upper limit, and below it the scale goes down in steps of 0.05. For a
// height of 933 in 703 rows, 703 / 933 is about 0.753, so 0.75 is taken; with 699 rows it is about
// 0.749, so 0.7. The step never goes below 0.05, and a room of 0 by 0 means unknown and leaves the
// desktop's scale alone.
TEST(Placement, AScreenIsDrawnAtTheDesktopsScaleOrTheLargestFivePercentStepThatFits)
{
    const struct
    {
        const char* what;
        int width;
        int height;
        float desktopScale;
        int roomWidth;
        int roomHeight;
        float expected;
    } cases[] = {
        {"fits at its own size", 850, 650, 1.f, 1920, 1015, 1.f},
        {"fits exactly", 800, 933, 1.f, 800, 933, 1.f},
        {"records on a 768-pixel laptop with a panel", 800, 933, 1.f, 1366, 703, 0.75f},
        {"a pixel short of a step takes the step below", 800, 933, 1.f, 1366, 699, 0.7f},
        {"the narrower side decides", 900, 800, 1.f, 600, 1000, 0.65f},
        {"twice the size where that fits", 800, 933, 2.f, 3840, 2095, 2.f},
        {"at 200 % on a short screen: the largest that fits", 800, 933, 2.f, 3840, 1400, 1.5f},
        {"a fractional desktop scale", 850, 650, 1.25f, 1920, 1015, 1.25f},
        {"no step fits: the smallest", 800, 933, 1.f, 30, 30, 0.05f},
        {"an unknown room fits", 800, 933, 1.f, 0, 0, 1.f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(FittingScale(c.width, c.height, c.desktopScale, c.roomWidth, c.roomHeight), c.expected)
            << c.what;
}

TEST(Placement, AScaledLengthIsRoundedToWholePixels)
{
    // 933 * 0.75 is 699.75, which becomes 700.
    EXPECT_EQ(ScaledLength(933, 0.75f), 700);
    EXPECT_EQ(ScaledLength(800, 2.f), 1600);
    EXPECT_EQ(ScaledLength(850, 1.f), 850);
    // 3 * 0.05 is only 0.15, yet the length must not vanish.
    EXPECT_EQ(ScaledLength(3, 0.05f), 1);
}
