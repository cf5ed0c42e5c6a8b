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
    const PixelRect menu = Layout::GAME_MENU;
    const PixelRect pause = Layout::GAME_PAUSE;
    // Halfway down the menu button, on its right edge and one pixel beyond it; just below the pause button.
    const int menuMiddle = Centre(menu).y;
    const sf::Vector2i belowPause(Centre(pause).x, BottomRightCorner(pause).y + 1);
    // Below the card, by the score: nothing there to click.
    const std::vector<std::uint32_t> arrow =
        cursorAt({Centre(Layout::GAME_CARD).x, BottomRightCorner(Layout::GAME_CARD).y + 100});
    const std::vector<std::uint32_t> hand = cursorAt(Centre(menu));
    ASSERT_FALSE(arrow.empty());
    ASSERT_NE(hand, arrow);

    const struct
    {
        const char* where;
        sf::Vector2i pointer;
        bool hand;
    } cases[] = {
        {"menu button, right edge", {BottomRightCorner(menu).x, menuMiddle}, true},
        {"right of the menu button", {BottomRightCorner(menu).x + 1, menuMiddle}, false},
        {"pause button", Centre(pause), true},
        {"pause button, top left corner", TopLeftCorner(pause), true},
        {"below the pause button", belowPause, false},
        {"ghost token", GameTokenCentre(ObjectCode::Ghost), false},
        {"the card", CardCentre(), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(cursorAt(c.pointer), c.hand ? hand : arrow);
    }
}
}
