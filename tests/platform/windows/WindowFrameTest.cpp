#include "platform/windows/WindowRects.hpp"

#include <gtest/gtest.h>

// A window's size on a monitor: the frame of that monitor's DPI round a client area that is the screen at that
// monitor's scale, with a system whose frames do not grow in proportion to the DPI, as Windows' do not.
namespace
{
// A frame of borders 1 + 7/96 inch and a caption 23/96 inch high, each rounded to whole pixels on its own: 16 × 39
// at 96 DPI, 30 × 76 at 192, where twice the first would be 32 × 78.
BOOL WINAPI AdjustForDpi(LPRECT rect, DWORD, BOOL, DWORD, UINT dpi)
{
    const int border = 1 + MulDiv(7, static_cast<int>(dpi), 96);
    rect->left -= border;
    rect->right += border;
    rect->top -= border + MulDiv(23, static_cast<int>(dpi), 96);
    rect->bottom += border;
    return TRUE;
}

BOOL WINAPI AdjustForDpiFails(LPRECT rect, DWORD, BOOL, DWORD, UINT)
{
    rect->right += 1000;
    return FALSE;
}

// The system DPI's frame: 120 DPI here, the primary monitor's, whichever monitor the window is on.
BOOL WINAPI AdjustForSystem(LPRECT rect, DWORD style, BOOL menu, DWORD extendedStyle)
{
    return AdjustForDpi(rect, style, menu, extendedStyle, 120);
}

const ScreenRect LAPTOP = {0, 0, 1366, 728};
const ScreenRect FULL_HD = {0, 0, 1920, 1040};
const ScreenRect UHD = {0, 0, 3840, 2120};
const ScreenRect SECOND_UHD = {1920, 0, 3840, 2120};

struct FrameCase
{
    const char* what;
    UINT dpi;
    AdjustForDpiFunction adjustForDpi;
    int ownWidth;
    int ownHeight;
    ScreenRect workArea;
    float scale;
    int width;
    int height;
};

const FrameCase CASES[] = {
    {"the menu at 100 %", 96, AdjustForDpi, 850, 650, FULL_HD, 1.f, 866, 689},
    {"the menu at 200 %: twice the client area, the 192-DPI frame", 192, AdjustForDpi, 850, 650, UHD, 2.f, 1730,
     1376},
    {"the menu at 150 %", 144, AdjustForDpi, 850, 650, UHD, 1.5f, 1299, 1034},
    {"the game at 125 %", 120, AdjustForDpi, 900, 800, UHD, 1.25f, 1145, 1049},
    {"a second monitor at 200 % beside a first at 125 %", 192, AdjustForDpi, 900, 800, SECOND_UHD, 2.f, 1830, 1676},
    {"the game at 200 % on a 1080 screen: the largest 5 % step whose frame fits", 192, AdjustForDpi, 900, 800,
     FULL_HD, 1.2f, 1110, 1036},
    {"the records at 100 % on a laptop: shrunk to fit with the 96-DPI frame", 96, AdjustForDpi, 800, 933, LAPTOP,
     0.7f, 576, 692},
    {"no call for a DPI: the system DPI's frame", 192, nullptr, 850, 650, UHD, 2.f, 1720, 1349},
    {"the call for a DPI fails: the system DPI's frame", 192, AdjustForDpiFails, 850, 650, UHD, 2.f, 1720, 1349},
};
}

TEST(WindowFrame, AWindowIsItsScreenAtTheMonitorsScaleInsideThatMonitorsFrame)
{
    for (const FrameCase& test : CASES)
    {
        SCOPED_TRACE(test.what);
        const FrameSize frame = FrameAt(WS_CAPTION | WS_SYSMENU, test.dpi, test.adjustForDpi, AdjustForSystem);
        const WindowSize size = WindowSizeOnMonitor(test.ownWidth, test.ownHeight, test.dpi, test.workArea, frame);
        EXPECT_FLOAT_EQ(size.scale, test.scale);
        EXPECT_EQ(size.width, test.width);
        EXPECT_EQ(size.height, test.height);
    }
}
