/*
 * Moves the pointer over the game screen, draws and displays a frame, then reads the cursor image
 * the X server reports over a second connection. Two samples, one away from the buttons and one
 * over the menu button, are the references that the later points are compared with.
 */
#include "game/GameScreenFixture.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <memory>
#include <vector>

// The game screen's cursor as the X server shows it.

namespace
{
using GameCursorTest = GameScreenTest;

// The cursor the X server shows for the pointer now, as its pixels.
std::vector<unsigned long> ShownCursor(Display* display)
{
    std::unique_ptr<XFixesCursorImage, int (*)(void*)> image(XFixesGetCursorImage(display), XFree);
    if (!image)
        return {};
    return std::vector<unsigned long>(image->pixels, image->pixels + image->width * image->height);
}

TEST_F(GameCursorTest, TheHandCursorShowsOnlyOverTheTwoButtons)
{
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_TRUE(display);
    int eventBase = 0;
    int errorBase = 0;
    ASSERT_TRUE(XFixesQueryExtension(display.get(), &eventBase, &errorBase));
    Start();
    // The frame is drawn after the move, and the cursor is read only after it is displayed.
    const auto cursorAt = [&](sf::Vector2i point) {
        MovePointer(window, point.x, point.y);
        DrawFrame();
        window.display();
        XSync(display.get(), False);
        return ShownCursor(display.get());
    };
    const std::vector<unsigned long> arrow = cursorAt({600, 700});
    const std::vector<unsigned long> hand = cursorAt({100, 60});
    ASSERT_FALSE(arrow.empty());
    // Were both samples alike, the comparisons below could not tell one cursor from the other.
    ASSERT_NE(hand, arrow);

    // Neighbouring points pin an edge: x 287 still gives the hand, 288 the arrow.
    const struct
    {
        const char* where;
        sf::Vector2i pointer;
        bool hand;
    } cases[] = {
        {"menu button, right edge", {287, 60}, true}, {"right of the menu button", {288, 60}, false},
        {"pause button", {686, 76}, true},           {"pause button, top left corner", {636, 30}, true},
        {"below the pause button", {700, 123}, false}, {"ghost token", {260, 440}, false},
        {"the card", {640, 380}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(cursorAt(c.pointer), c.hand ? hand : arrow);
    }
}
}
