#include "game/GameScreenFixture.hpp"
#include "platform/ProgramWindow.hpp"
#include "support/ShownCursor.hpp"

#include <vector>

// The game screen's cursor as the system shows it.

namespace
{
using GameCursorTest = GameScreenTest;

TEST_F(GameCursorTest, TheHandCursorShowsOnlyOverTheTwoButtons)
{
    Start();
    const auto cursorAt = [&](sf::Vector2i point) {
        MovePointer(window, point.x, point.y);
        DrawFrame();
        ShowDrawnWindow(window);
        window.display();
        return ShownCursor();
    };
    const std::vector<std::uint32_t> arrow = cursorAt({600, 700});
    const std::vector<std::uint32_t> hand = cursorAt({100, 60});
    ASSERT_FALSE(arrow.empty());
    ASSERT_NE(hand, arrow);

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
