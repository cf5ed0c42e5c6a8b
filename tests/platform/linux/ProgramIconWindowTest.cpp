#include "app/MainLoop.hpp"
#include "support/TestDataFolder.hpp"
#include "platform/ProgramWindow.hpp"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>
#include <vector>

namespace
{
// The icon the window offers the desktop, as the X server holds it: width, height, then the pixels.
std::vector<unsigned long> DesktopIcon(sf::WindowHandle window)
{
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        return {};
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display.get(), "_NET_WM_ICON", False);
    if (XGetWindowProperty(display.get(), window, property, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &count,
                           &left, &data) != Success ||
        data == nullptr)
        return {};
    std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    const unsigned long* values = reinterpret_cast<const unsigned long*>(data);
    return std::vector<unsigned long>(values, values + count);
}

// A screen that opens a fresh window, as every screen does, and notes the icon its window shows.
class CIconWatchingMode : public CGameMode
{
public:
    void Activate(sf::RenderWindow* window) override
    {
        window->create(sf::VideoMode(160, 120), "icon", sf::Style::Titlebar);
    }
    void Draw(sf::RenderWindow* window) override
    {
        icon = DesktopIcon(window->getSystemHandle());
        window->close();
    }
    int HandleEvent(const sf::Event*, sf::RenderWindow*) override { return MODE_MENU; }
    int GetCode() override { return MODE_MENU; }

    std::vector<unsigned long> icon;
};

TEST(ProgramIconTest, EveryWindowAScreenOpensShowsTheProgramsIcon)
{
    CIconWatchingMode menu;
    CGameMode game;
    CGameMode records;
    sf::RenderWindow window(sf::VideoMode(160, 120), "start");
    CGameWindowInput gameWindow(window);
    CWindowEventSource events;
    CTestDataFolder folder;

    EXPECT_EQ(RunMainLoop(gameWindow, CScreenRegistry(menu, {&game, &records}), events, folder.SettingsFile()), 4);
    ASSERT_GE(menu.icon.size(), 2u);
    EXPECT_EQ(menu.icon[0], 64u);
    EXPECT_EQ(menu.icon[1], 64u);
    EXPECT_EQ(menu.icon.size(), 2u + 64u * 64u);
}
}
