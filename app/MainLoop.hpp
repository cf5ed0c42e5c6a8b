#pragma once

#include "app/ScreenRegistry.hpp"
#include "platform/GameWindowInput.hpp"
#include "ui/Settings.hpp"

// Where the loop takes its events from. The program polls the game window itself;
// tests put scripted events in front of it.
class CEventSource
{
public:
    virtual ~CEventSource() = default;

    // Takes the next pending event of the game window; false when there is none.
    virtual bool PollEvent(CGameWindowInput& gameWindow, sf::Event& event) = 0;

    // Sleeps until the next event can be polled, or for at most this many milliseconds (NO_CHANGE_OF_ITS_OWN:
    // however long it takes). A source whose events are all there already returns at once.
    virtual void WaitForEvent(CGameWindowInput& gameWindow, std::uint64_t milliseconds)
    {
        (void)gameWindow;
        (void)milliseconds;
    }
};

// The game window's own event queue, as the native modal windows leave it.
class CWindowEventSource : public CEventSource
{
public:
    bool PollEvent(CGameWindowInput& gameWindow, sf::Event& event) override;
    void WaitForEvent(CGameWindowInput& gameWindow, std::uint64_t milliseconds) override;
};

// Exit codes of a run.
constexpr int EXIT_WINDOW_CLOSED = 4;
constexpr int EXIT_WINDOW_LOST = -101;
constexpr int EXIT_QUIT = 0;

// Activates the menu and runs the screens, each answer choosing the next from the registry, until the run ends;
// answers the exit code. Frames follow one another as fast as they can, or, in the economical frame mode the
// player may choose in the settings, only after input and when the screen changes by itself.
int RunMainLoop(CGameWindowInput& gameWindow, const CScreenRegistry& screens, CEventSource& events,
                CSettingsFile& settings);
