#pragma once

#include "ui/GameMode.hpp"
#include "platform/GameWindowInput.hpp"

#include <vector>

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

// The screens beyond the menu, the game and the records screen (the progress screen, the settings), each
// chosen by an answer equal to its own code; a code none of them has brings the menu back.
using MoreScreens = std::vector<CGameMode*>;

// Activates the menu and runs the screens until the run ends; answers the exit code.
int RunMainLoop(CGameWindowInput& gameWindow, CGameMode& menu, CGameMode& game, CGameMode& records,
                const MoreScreens& more, CEventSource& events);

// The same loop with the menu, the game and the records screen alone.
int RunMainLoop(CGameWindowInput& gameWindow, CGameMode& menu, CGameMode& game, CGameMode& records,
                CEventSource& events);
