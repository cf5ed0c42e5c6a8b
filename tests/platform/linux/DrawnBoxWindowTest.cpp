#include "platform/GameWindowInput.hpp"
#include "platform/linux/DrawnBox.hpp"
#include "platform/linux/GtkSession.hpp"
#include "support/linux/GtkWindows.hpp"
#include "support/linux/XInput.hpp"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>

#include <chrono>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/Xutil.h>

namespace
{
const sf::Color GAME_COLOUR(30, 120, 200);

// The colour the X server shows at a point of the window, read through a connection of the caller's own.
sf::Color ShownPixel(Display* display, sf::WindowHandle window, int x, int y)
{
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return sf::Color::Transparent;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return {static_cast<sf::Uint8>(pixel >> 16), static_cast<sf::Uint8>(pixel >> 8), static_cast<sf::Uint8>(pixel)};
}

// A game window of 600 × 500 showing one colour, drawn at twice its screen's size as on a desktop at 200 %.
class DrawnBoxWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGtk());
        window.setView(sf::View(sf::FloatRect(0.f, 0.f, 600.f, 500.f)));
        WaitUntilViewable(window.getSystemHandle());
        window.clear(GAME_COLOUR);
        window.display();
        XSync(GtkXDisplay(), False);
    }

    sf::RenderWindow window{sf::VideoMode(1200, 1000), "game", sf::Style::Titlebar};
    CGameWindowInput gameWindow{window};
};

// The keys reach the window before the box comes up and wait in its queue; the box takes them in turn.
TEST_F(DrawnBoxWindowTest, TheKeysTheSystemBoxesTakeAnswerTheBox)
{
    struct Case
    {
        const char* what;
        BoxKind kind;
        std::vector<unsigned long> keys;
        bool ok;
    };
    const Case cases[] = {
        {"Enter takes OK", BoxKind::Question, {XK_Return}, true},
        {"Esc declines", BoxKind::Question, {XK_Escape}, false},
        {"Tab, then Enter takes Cancel", BoxKind::Question, {XK_a, XK_Tab, XK_Return}, false},
        {"Left, Right, then the space bar takes OK", BoxKind::Question, {XK_Left, XK_Right, XK_space}, true},
        {"an error box closes with Enter", BoxKind::Error, {XK_Return}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (const unsigned long key : c.keys)
            SendKeyPress(window.getSystemHandle(), key);
        XSync(GtkXDisplay(), False);
        EXPECT_EQ(ShowDrawnBox(gameWindow, u"Вы уверены, что хотите выйти в меню?\nВаши очки будут потеряны.",
                               u"Кутерьмик", c.kind),
                  c.ok);
    }
}

// While it is up the box is on the screen, over the game darkened round it; once answered the game's own
// frame is back, and a close request made meanwhile comes out for the game afterwards.
TEST_F(DrawnBoxWindowTest, TheBoxIsShownOverTheGameAndLeavesItAsItWas)
{
    const sf::WindowHandle handle = window.getSystemHandle();
    sf::Color cornerUnder;
    sf::Color centreUnder;
    std::thread player([&] {
        Display* display = XOpenDisplay(nullptr);
        // Up to two seconds for the box to darken the corner.
        for (int tries = 0; tries < 100; ++tries)
        {
            cornerUnder = ShownPixel(display, handle, 10, 10);
            if (cornerUnder != GAME_COLOUR)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        centreUnder = ShownPixel(display, handle, 600, 500);
        XEvent close{};
        close.xclient.type = ClientMessage;
        close.xclient.window = handle;
        close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        close.xclient.format = 32;
        close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        XSendEvent(display, handle, False, NoEventMask, &close);
        XEvent key{};
        key.xkey.type = KeyPress;
        key.xkey.window = handle;
        key.xkey.root = DefaultRootWindow(display);
        key.xkey.keycode = XKeysymToKeycode(display, XK_Return);
        key.xkey.same_screen = True;
        XSendEvent(display, handle, False, KeyPressMask, &key);
        XCloseDisplay(display);
    });
    const bool ok = ShowDrawnBox(gameWindow, u"Пауза!", u"Кутерьмик", BoxKind::Plain);
    player.join();

    EXPECT_TRUE(ok);
    EXPECT_LT(cornerUnder.r + cornerUnder.g + cornerUnder.b, (GAME_COLOUR.r + GAME_COLOUR.g + GAME_COLOUR.b) * 3 / 4)
        << "the game round the box is not darkened";
    EXPECT_NE(centreUnder, GAME_COLOUR) << "no box in the middle of the window";
    EXPECT_TRUE(window.isOpen());

    Display* display = XOpenDisplay(nullptr);
    EXPECT_EQ(ShownPixel(display, handle, 10, 10), GAME_COLOUR);
    EXPECT_EQ(ShownPixel(display, handle, 600, 500), GAME_COLOUR);
    XCloseDisplay(display);
    sf::Event event;
    ASSERT_TRUE(gameWindow.Poll(event));
    EXPECT_EQ(event.type, sf::Event::Closed);
}
}
