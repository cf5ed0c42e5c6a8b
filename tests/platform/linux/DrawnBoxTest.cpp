/*
 * Checks the message box the program draws itself, without opening a window. DrawnBoxButtons says
 * which buttons a kind of box has, the OnDrawnBox functions move a DrawnBoxState along as keys and
 * clicks arrive, and LayOutDrawnBox places the parts for given text sizes. The three share one
 * numbering: a button's index counts from the left, and -1 means no button.
 */
#include "platform/linux/DrawnBox.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Key = sf::Keyboard::Key;

// What the player does in the box: a key, or the left button pressed or released over a button (-1: elsewhere).
struct Act
{
    enum Kind
    {
        PressKey,
        PressButton,
        ReleaseButton,
    } kind;
    Key key = Key::Unknown;
    int button = -1;
};
// Short names keep the rows of the table readable as a sequence of acts.
Act K(Key key) { return {Act::PressKey, key, -1}; }
Act Down(int button) { return {Act::PressButton, Key::Unknown, button}; }
Act Up(int button) { return {Act::ReleaseButton, Key::Unknown, button}; }

// The order of the list is the order from left to right, and so fixes the indices the click tests
// use.
TEST(DrawnBoxTest, OnlyTheQuestionHasCancelLeftOfOk)
{
    EXPECT_EQ(DrawnBoxButtons(BoxKind::Question), (std::vector<DrawnButton>{DrawnButton::Cancel, DrawnButton::Ok}));
    for (const BoxKind kind : {BoxKind::Error, BoxKind::Warning, BoxKind::Information, BoxKind::Plain})
        EXPECT_EQ(DrawnBoxButtons(kind), std::vector<DrawnButton>{DrawnButton::Ok});
}

// A box ends closed with ok true, closed with ok false, or still open. Enter and the space bar
// take the button with the focus, while Esc closes with ok false even when OK is the only button.
// A click counts only if press and release are on the same button, but the press alone already
// moves the focus.
TEST(DrawnBoxTest, KeysAndClicksAnswerAsTheSystemBoxesDo)
{
    // Question buttons: 0 = Cancel, 1 = OK; OK has the focus at first.
    struct Case
    {
        const char* what;
        BoxKind kind;
        std::vector<Act> acts;
        bool closed;
        bool ok;
    };
    // With two buttons, moving on from either end goes round: Left goes from OK (1) to Cancel (0),
    // and Up from there back to 1. In the row where the box answers once, Esc has closed it, so
    // the Enter and the click that follow must not turn ok to true.
    const Case cases[] = {
        {"Enter takes OK, which has the focus", BoxKind::Question, {K(Key::Enter)}, true, true},
        {"the space bar too", BoxKind::Question, {K(Key::Space)}, true, true},
        {"Esc declines", BoxKind::Question, {K(Key::Escape)}, true, false},
        {"Tab moves to Cancel", BoxKind::Question, {K(Key::Tab), K(Key::Enter)}, true, false},
        {"Tab goes round", BoxKind::Question, {K(Key::Tab), K(Key::Tab), K(Key::Enter)}, true, true},
        {"Left moves to Cancel", BoxKind::Question, {K(Key::Left), K(Key::Space)}, true, false},
        {"Up goes round from Cancel", BoxKind::Question, {K(Key::Left), K(Key::Up), K(Key::Enter)}, true, true},
        {"Right and Down move on", BoxKind::Question, {K(Key::Right), K(Key::Down), K(Key::Enter)}, true, true},
        {"other keys do nothing", BoxKind::Question, {K(Key::A), K(Key::Num1), K(Key::BackSpace)}, false, false},
        {"a click on OK", BoxKind::Question, {Down(1), Up(1)}, true, true},
        {"a click on Cancel", BoxKind::Question, {Down(0), Up(0)}, true, false},
        {"pressed on OK, released off it", BoxKind::Question, {Down(1), Up(-1)}, false, false},
        {"pressed off, released on OK", BoxKind::Question, {Down(-1), Up(1)}, false, false},
        {"pressed on Cancel, released on OK", BoxKind::Question, {Down(0), Up(1)}, false, false},
        {"a press moves the focus", BoxKind::Question, {Down(0), Up(-1), K(Key::Enter)}, true, false},
        {"a release alone does nothing", BoxKind::Question, {Up(1)}, false, false},
        {"the box answers once", BoxKind::Question, {K(Key::Escape), K(Key::Enter), Down(1), Up(1)}, true, false},
        {"an OK box takes Enter", BoxKind::Information, {K(Key::Enter)}, true, true},
        {"Tab stays on its one button", BoxKind::Error, {K(Key::Tab), K(Key::Left), K(Key::Enter)}, true, true},
        {"Esc closes an OK box", BoxKind::Plain, {K(Key::Escape)}, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The state is kept over all acts of a case, since focus, pressed button and answer build
        // on each other.
        DrawnBoxState state(c.kind);
        for (const Act& act : c.acts)
        {
            if (act.kind == Act::PressKey)
                OnDrawnBoxKey(state, act.key);
            else if (act.kind == Act::PressButton)
                OnDrawnBoxPress(state, act.button);
            else
                OnDrawnBoxRelease(state, act.button);
        }
        EXPECT_EQ(state.closed, c.closed);
        EXPECT_EQ(state.ok, c.ok);
    }
}

// Touching edges count as inside, so a panel as large as the screen still passes.
bool Inside(const sf::FloatRect& inner, const sf::FloatRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

TEST(DrawnBoxTest, TheBoxIsCentredHoldsItsPartsAndFitsTheScreen)
{
    // Label sizes in button order: the wide one for Cancel, then the narrow one for OK.
    const std::vector<sf::Vector2f> question = {{60.f, 20.f}, {25.f, 20.f}};
    struct Case
    {
        const char* what;
        sf::Vector2f screen;
        sf::Vector2f caption;
        sf::Vector2f text;
        bool icon;
        std::vector<sf::Vector2f> labels;
    };
    // The second case needs the caption, not the text, to set the width. The third has a text of
    // 2000 by 900 for a screen of 850 by 650, so the panel has to stop at the screen.
    const Case cases[] = {
        {"a question on the game screen", {900.f, 800.f}, {80.f, 18.f}, {380.f, 44.f}, true, question},
        {"a plain box with a short text and a long caption", {850.f, 650.f}, {300.f, 18.f}, {60.f, 20.f}, false,
         {{25.f, 20.f}}},
        {"a text wider and taller than the screen", {850.f, 650.f}, {80.f, 18.f}, {2000.f, 900.f}, true, question},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const DrawnBoxLayout layout = LayOutDrawnBox(c.screen, c.caption, c.text, c.icon, c.labels);
        const sf::FloatRect screen(0.f, 0.f, c.screen.x, c.screen.y);
        EXPECT_TRUE(Inside(layout.panel, screen));
        // Twice the left edge plus the width equals the screen's width when the panel is centred;
        // a difference of 1 allows the centre to be half a pixel off.
        EXPECT_NEAR(layout.panel.left * 2.f + layout.panel.width, c.screen.x, 1.f);
        EXPECT_NEAR(layout.panel.top * 2.f + layout.panel.height, c.screen.y, 1.f);
        // The panel must be as wide as its content or, when that is wider than the screen, as wide
        // as the screen: for the 2000 pixel text the limit is 850.
        EXPECT_GE(layout.panel.width, std::min(c.screen.x, c.caption.x));
        EXPECT_GE(layout.panel.width, std::min(c.screen.x, c.text.x));
        EXPECT_TRUE(Inside(layout.titleBar, layout.panel));
        // A box without an icon is expected to report an icon of no width.
        EXPECT_EQ(layout.icon.width > 0.f, c.icon);
        // ASSERT, since the loop uses the same index for buttons and labels.
        ASSERT_EQ(layout.buttons.size(), c.labels.size());
        for (std::size_t i = 0; i < layout.buttons.size(); ++i)
        {
            EXPECT_TRUE(Inside(layout.buttons[i], layout.panel));
            EXPECT_GE(layout.buttons[i].width, c.labels[i].x);
            // Probes one pixel inside the corner, so the answer does not depend on whether an edge
            // belongs to the button. This ties the layout to the indices that the press and
            // release functions take.
            EXPECT_EQ(DrawnButtonAt(layout, {layout.buttons[i].left + 1.f, layout.buttons[i].top + 1.f}),
                      static_cast<int>(i));
            if (i > 0)
            {
                // Strictly greater: neighbouring buttons need a gap and may not even touch.
                EXPECT_GT(layout.buttons[i].left, layout.buttons[i - 1].left + layout.buttons[i - 1].width);
            }
        }
        // The panel's own corner is on no button, so a click there must give -1.
        EXPECT_EQ(DrawnButtonAt(layout, {layout.panel.left + 1.f, layout.panel.top + 1.f}), -1);
    }
}
}
