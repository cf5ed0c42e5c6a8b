#include "game/MainGameMode.hpp"
#include "game/ProgressMode.hpp"
#include "menu/MenuGameMode.hpp"
#include "records/RecordsMode.hpp"
#include "support/ScriptedBoxes.hpp"
#include "support/ScriptedNameDialog.hpp"
#include "support/TestClock.hpp"
#include "support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <windows.h>

// Where the real screens' windows lie: their whole frame centred on the work area of their monitor, as the
// system reports it, or at its top where a window is taller.
namespace
{
class WindowPlacementTest : public ::testing::Test
{
protected:
    void ExpectCentredOnTheWorkArea(CGameMode& mode, const char* what)
    {
        SCOPED_TRACE(what);
        mode.Activate(&window);
        ASSERT_TRUE(window.isOpen());
        const HWND hwnd = window.getSystemHandle();
        RECT frame = {};
        ASSERT_TRUE(GetWindowRect(hwnd, &frame));
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof monitor;
        ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor));
        const RECT& area = monitor.rcWork;

        EXPECT_NEAR((frame.left + frame.right) / 2.0, (area.left + area.right) / 2.0, 1.0);
        if (frame.bottom - frame.top <= area.bottom - area.top)
            EXPECT_NEAR((frame.top + frame.bottom) / 2.0, (area.top + area.bottom) / 2.0, 1.0);
        else
            EXPECT_EQ(frame.top, area.top);
        EXPECT_GE(frame.top, area.top);
        EXPECT_GE(frame.left, area.left);
        mode.Deactivate();
    }

    CTestClock clock;
    CScriptedBoxes boxes;
    CScriptedNameDialog nameDialog;
    CTestDataFolder folder;
    const Services services{clock, boxes, nameDialog, folder.Data(), ExecutableResources()};
    // The window goes first: closing it puts back the last cursor it was given, which must still exist.
    CMenuGameMode menu{services};
    CMainGameMode game{services};
    CRecordsMode recordsScreen{services};
    CProgressMode progressScreen{services};
    sf::RenderWindow window;
};

TEST_F(WindowPlacementTest, EveryScreenWindowLiesCentredOnTheWorkArea)
{
    folder.StoreRecords({{100, u"Игрок"}});
    ExpectCentredOnTheWorkArea(menu, "menu");
    ExpectCentredOnTheWorkArea(game, "game");
    ExpectCentredOnTheWorkArea(recordsScreen, "records");
    ExpectCentredOnTheWorkArea(progressScreen, "progress");
    EXPECT_TRUE(boxes.boxes.empty());
}
}
