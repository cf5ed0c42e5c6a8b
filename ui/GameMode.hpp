#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>

// Codes that name a screen and that HandleEvent answers to choose the next one.
constexpr int MODE_NONE = 0;    // no screen; as an answer: the window is gone, end with -101
constexpr int MODE_MENU = 1;
constexpr int MODE_GAME = 2;
constexpr int MODE_RECORDS = 3;
constexpr int MODE_QUIT = 4;    // close the window and end the run
constexpr int MODE_PROGRESS = 6; // 5 is not a screen: like -1 and any unknown code it brings the menu back
constexpr int MODE_PRACTICE = 7; // the drill, reached from the progress screen
constexpr int MODE_SETTINGS = 8;

// A screen whose picture changes only with input says so by this instead of a time.
constexpr std::uint64_t NO_CHANGE_OF_ITS_OWN = UINT64_MAX;

// One screen of the program. The defaults do nothing and answer MODE_NONE, so a
// screen overrides what it needs; the three real screens override all seven.
class CGameMode
{
public:
    virtual ~CGameMode() = default;

    // Enters the screen: re-creates the window with the screen's size and title and loads its pictures.
    virtual void Activate(sf::RenderWindow* window) { (void)window; }

    // Leaves the screen: releases its pictures and resets its per-visit state.
    virtual void Deactivate() {}

    // Draws the full-window background picture.
    virtual void DrawBackground(sf::RenderWindow* window) { (void)window; }

    // Draws the rest of the frame, hover states included, and sets the cursor.
    virtual void Draw(sf::RenderWindow* window) { (void)window; }

    // Reacts to one window event and answers the code of the screen that should be active next.
    virtual int HandleEvent(const sf::Event* event, sf::RenderWindow* window)
    {
        (void)event;
        (void)window;
        return MODE_NONE;
    }

    // Answers the screen's own code.
    virtual int GetCode() { return MODE_NONE; }

    // In how many milliseconds the screen's picture changes by itself, with no input (0: it has changed since
    // the last frame); NO_CHANGE_OF_ITS_OWN when only input changes it. The economical frame mode draws the
    // next frame then, or at the next input if that comes first.
    virtual std::uint64_t NextChangeIn() { return NO_CHANGE_OF_ITS_OWN; }
};
