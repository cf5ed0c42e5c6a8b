#include "app/MainLoop.hpp"
#include "support/TestDataFolder.hpp"
#include "platform/ProgramWindow.hpp"
#include "support/linux/GtkWindows.hpp"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using XConnection = std::unique_ptr<Display, int (*)(Display*)>;

XConnection OpenConnection()
{
    return XConnection(XOpenDisplay(nullptr), XCloseDisplay);
}

// The art script's drawing of the icon at the size, as the desktop reads pixels: row by row, each as ARGB.
std::vector<std::uint32_t> DrawnIcon(const sf::Vector2u& size)
{
    sf::Image drawn;
    const std::string file = "/assets/icon/kutermik-" + std::to_string(size.x) + ".png";
    if (!drawn.loadFromFile(KUTERMIK_SOURCE_DIR + file) || drawn.getSize() != size)
        return {};
    std::vector<std::uint32_t> pixels;
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x)
        {
            const sf::Color colour = drawn.getPixel(x, y);
            pixels.push_back(std::uint32_t{colour.a} << 24 | std::uint32_t{colour.r} << 16 |
                             std::uint32_t{colour.g} << 8 | colour.b);
        }
    return pixels;
}

// Every size the program promises, each the very picture the art script drew for that size: one picture
// scaled to the others differs from them, most of all below 48 px, where the ghost's outline is drawn bolder.
void ExpectEverySizeDrawnForItself(const std::vector<DesktopIconPicture>& icon)
{
    EXPECT_EQ(SizesOf(icon), PROGRAM_ICON_SIZES);
    for (const DesktopIconPicture& picture : icon)
    {
        SCOPED_TRACE(picture.size.x);
        const std::vector<std::uint32_t> drawn = DrawnIcon(picture.size);
        ASSERT_EQ(drawn.size(), picture.pixels.size()) << "no drawing of this size";
        std::size_t differing = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            differing += drawn[i] != picture.pixels[i] ? 1 : 0;
        EXPECT_EQ(differing, 0u) << "pixels unlike the drawing of this size";
    }
}

// A screen that opens a fresh window, as every screen does, and notes the icon its window offers the desktop
// and whether the window is shown yet when its first frame is drawn.
class CIconWatchingMode : public CGameMode
{
public:
    explicit CIconWatchingMode(std::function<void(sf::RenderWindow&)> open) : m_open(std::move(open)) {}

    void Activate(sf::RenderWindow* window) override { m_open(*window); }
    void Draw(sf::RenderWindow* window) override
    {
        const XConnection display = OpenConnection();
        ASSERT_TRUE(display);
        icon = DesktopIconOf(display.get(), window->getSystemHandle());
        XWindowAttributes attributes = {};
        XGetWindowAttributes(display.get(), window->getSystemHandle(), &attributes);
        shownBeforeItsFrame = attributes.map_state != IsUnmapped;
        window->close();
    }
    int HandleEvent(const sf::Event*, sf::RenderWindow*) override { return MODE_MENU; }
    int GetCode() override { return MODE_MENU; }

    std::vector<DesktopIconPicture> icon;
    bool shownBeforeItsFrame = true;

private:
    std::function<void(sf::RenderWindow&)> m_open;
};
}

// Docks, task switchers and title bars each take the size they draw at, rather than scaling one picture.
TEST(ProgramIconTest, EveryWindowAScreenOpensOffersTheIconDrawnAtEverySize)
{
    const struct
    {
        const char* what;
        std::function<void(sf::RenderWindow&)> open;
        bool shownAtOnce;
    } openings[] = {
        {"the program's own window, which has the icon before it is shown",
         [](sf::RenderWindow& window) {
             OpenProgramWindow(window, sf::VideoMode(160, 120), "icon", sf::Style::Titlebar);
         },
         false},
        {"a window SFML made and showed at once, as where there is no desktop to ask",
         [](sf::RenderWindow& window) { window.create(sf::VideoMode(160, 120), "icon", sf::Style::Titlebar); },
         true},
    };
    for (const auto& opening : openings)
    {
        SCOPED_TRACE(opening.what);
        CIconWatchingMode menu(opening.open);
        CGameMode game;
        CGameMode records;
        sf::RenderWindow window(sf::VideoMode(160, 120), "start");
        CGameWindowInput gameWindow(window);
        CWindowEventSource events;
        CTestDataFolder folder;

        EXPECT_EQ(RunMainLoop(gameWindow, CScreenRegistry(menu, {&game, &records}), events, folder.SettingsFile()), 4);
        EXPECT_EQ(menu.shownBeforeItsFrame, opening.shownAtOnce);
        ExpectEverySizeDrawnForItself(menu.icon);
    }
}

// Window managers that read no _NET_WM_ICON take the icon from WM_HINTS: it goes there as a picture and its
// mask, and the input and state hints the window is made with stay, whatever a screen asks after opening it.
TEST(ProgramIconTest, TheWindowManagerHintsCarryTheIconBesideTheInputAndStateHints)
{
    sf::RenderWindow window;
    OpenProgramWindow(window, sf::VideoMode(160, 120), "icon", sf::Style::Titlebar);
    ShowProgramIcon(window);
    const XConnection display = OpenConnection();
    ASSERT_TRUE(display);
    std::unique_ptr<XWMHints, int (*)(void*)> hints(XGetWMHints(display.get(), window.getSystemHandle()), XFree);
    ASSERT_TRUE(hints);

    EXPECT_TRUE(hints->flags & InputHint);
    EXPECT_TRUE(hints->input);
    EXPECT_TRUE(hints->flags & StateHint);
    EXPECT_EQ(hints->initial_state, NormalState);
    ASSERT_EQ(hints->flags & (IconPixmapHint | IconMaskHint), IconPixmapHint | IconMaskHint);

    const auto geometry = [&](Pixmap pixmap) {
        ::Window root = 0;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        XGetGeometry(display.get(), pixmap, &root, &x, &y, &width, &height, &border, &depth);
        return std::vector<unsigned>{width, height, depth};
    };
    EXPECT_EQ(geometry(hints->icon_pixmap),
              (std::vector<unsigned>{64, 64, static_cast<unsigned>(DefaultDepth(display.get(), 0))}));
    EXPECT_EQ(geometry(hints->icon_mask), (std::vector<unsigned>{64, 64, 1}));

    // The mask leaves out the rounded tile's corners and keeps its middle.
    XImage* mask = XGetImage(display.get(), hints->icon_mask, 0, 0, 64, 64, 1, XYPixmap);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(XGetPixel(mask, 0, 0), 0u);
    EXPECT_EQ(XGetPixel(mask, 63, 63), 0u);
    EXPECT_EQ(XGetPixel(mask, 32, 32), 1u);
    XDestroyImage(mask);
}
