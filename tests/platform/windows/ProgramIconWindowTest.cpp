#include "app/MainLoop.hpp"
#include "support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <windows.h>

namespace
{
// A screen that opens a fresh window, as every screen does, and notes the icons its window shows.
class CIconWatchingMode : public CGameMode
{
public:
    void Activate(sf::RenderWindow* window) override
    {
        window->create(sf::VideoMode(160, 120), "icon", sf::Style::Titlebar);
    }
    void Draw(sf::RenderWindow* window) override
    {
        bigIcon = SendMessageW(window->getSystemHandle(), WM_GETICON, ICON_BIG, 0);
        smallIcon = SendMessageW(window->getSystemHandle(), WM_GETICON, ICON_SMALL, 0);
        window->close();
    }
    int HandleEvent(const sf::Event*, sf::RenderWindow*) override { return MODE_MENU; }
    int GetCode() override { return MODE_MENU; }

    LRESULT bigIcon = 0;
    LRESULT smallIcon = 0;
};

// SFML's window class has no icon of its own: without one set on the window, the title bar and the task bar
// show the system's generic icon.
TEST(ProgramIconTest, EveryWindowAScreenOpensShowsTheProgramsIconInTheTitleAndTaskBars)
{
    CIconWatchingMode menu;
    CGameMode game;
    CGameMode records;
    sf::RenderWindow window(sf::VideoMode(160, 120), "start");
    CGameWindowInput gameWindow(window);
    CWindowEventSource events;
    CTestDataFolder folder;

    EXPECT_EQ(RunMainLoop(gameWindow, CScreenRegistry(menu, {&game, &records}), events, folder.SettingsFile()), 4);
    EXPECT_NE(menu.bigIcon, 0);
    EXPECT_NE(menu.smallIcon, 0);
}
}
