#pragma once

#include "platform/MessageBoxes.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <string>
#include <vector>

class CGameWindowInput;

// Where the system's boxes cannot be shown (a copy without its native UI module, or a display GTK cannot use),
// the program draws a plain box of its own into its window: the caption, the icon's sign, the text with its
// line breaks and the kind's buttons, answered with the mouse or the keys the system's boxes take (Enter and
// the space bar press the button with the focus, Esc cancels, Tab and the arrows move the focus). Being
// inside the game window, it is modal to it.

// The box's buttons, left to right as the system's boxes have them: Cancel (questions only), then OK.
enum class DrawnButton
{
    Cancel,
    Ok,
};
std::vector<DrawnButton> DrawnBoxButtons(BoxKind kind);

// Where a button press began and which button has the focus, and the answer once the box is closed.
struct DrawnBoxState
{
    std::vector<DrawnButton> buttons;
    std::size_t focus = 0;     // index into buttons
    int pressed = -1;          // the button a left press went down on, until its release; -1 for none
    bool closed = false;
    bool ok = false;

    explicit DrawnBoxState(BoxKind kind);
};

// A key pressed in the box.
void OnDrawnBoxKey(DrawnBoxState& state, sf::Keyboard::Key key);

// The left button pressed or released over a button (its index) or elsewhere (-1). A button answers only when
// both happened over it, as a system button does.
void OnDrawnBoxPress(DrawnBoxState& state, int button);
void OnDrawnBoxRelease(DrawnBoxState& state, int button);

// The places of the box's parts, in the coordinates of the screen on show.
struct DrawnBoxLayout
{
    sf::FloatRect panel;
    sf::FloatRect titleBar;
    sf::Vector2f caption;          // the caption's top-left corner
    sf::FloatRect icon;            // empty for the plain kind
    sf::Vector2f text;             // the text's top-left corner
    std::vector<sf::FloatRect> buttons;
};

// Lays the box out centred on a screen of this size, from the measured sizes of its caption, text and button
// labels: as wide as the widest of them needs, but never wider or taller than the screen.
DrawnBoxLayout LayOutDrawnBox(sf::Vector2f screen, sf::Vector2f caption, sf::Vector2f text, bool icon,
                              const std::vector<sf::Vector2f>& labels);

// The button of the layout under a point, or -1.
int DrawnButtonAt(const DrawnBoxLayout& layout, sf::Vector2f point);

// Shows the box over the game window until it is answered, and answers true when it was closed with OK.
// False at once when the window is not open; a close request made meanwhile leaves the box up and is kept for
// the game, as under a system box (CGameWindowInput).
bool ShowDrawnBox(CGameWindowInput& gameWindow, const std::u16string& text, const std::u16string& caption,
                  BoxKind kind);
