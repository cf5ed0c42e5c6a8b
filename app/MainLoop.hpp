#pragma once

#include "app/ScreenRegistry.hpp"
#include "platform/GameWindowInput.hpp"

// Where the loop takes its events from. The program polls the game window itself;
// tests put scripted events in front of it.
class CEventSource
{
public:
    virtual ~CEventSource() = default;

    // Takes the next pending event of the game window; false when there is none.
    virtual bool PollEvent(CGameWindowInput& gameWindow, sf::Event& event) = 0;
};

// The game window's own event queue, as the native modal windows leave it.
class CWindowEventSource : public CEventSource
{
public:
    bool PollEvent(CGameWindowInput& gameWindow, sf::Event& event) override;
};

// Exit codes of a run.
constexpr int EXIT_WINDOW_CLOSED = 4;
constexpr int EXIT_WINDOW_LOST = -101;
constexpr int EXIT_QUIT = 0;

// Activates the menu and runs the screens, each answer choosing the next from the registry, until the run ends;
// answers the exit code.
int RunMainLoop(CGameWindowInput& gameWindow, const CScreenRegistry& screens, CEventSource& events);
