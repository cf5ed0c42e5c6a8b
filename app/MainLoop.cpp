#include "app/MainLoop.hpp"

#include "platform/ProgramWindow.hpp"

bool CWindowEventSource::PollEvent(CGameWindowInput& gameWindow, sf::Event& event)
{
    return gameWindow.Poll(event);
}

namespace
{
// Every activation opens a new window, which needs the program's icon again.
void Enter(CGameMode& mode, sf::RenderWindow& window)
{
    mode.Activate(&window);
    ShowProgramIcon(window);
}

// The screen an answer chooses: the game, the records screen, one of the others by its code, else the menu.
CGameMode* Chosen(int answer, CGameMode& menu, CGameMode& game, CGameMode& records, const MoreScreens& more)
{
    if (answer == MODE_GAME)
        return &game;
    if (answer == MODE_RECORDS)
        return &records;
    for (CGameMode* screen : more)
    {
        if (answer == screen->GetCode())
            return screen;
    }
    return &menu;
}

int RunScreens(CGameWindowInput& gameWindow, CGameMode& menu, CGameMode& game, CGameMode& records,
               const MoreScreens& more, CEventSource& events)
{
    sf::RenderWindow& window = gameWindow.Window();
    CGameMode* active = &menu;
    Enter(*active, window);

    while (window.isOpen())
    {
        sf::Event event;
        while (events.PollEvent(gameWindow, event))
        {
            if (event.type == sf::Event::Closed)
            {
                window.close();
                break;
            }

            const int answer = active->HandleEvent(&event, &window);
            if (answer == MODE_QUIT)
            {
                window.close();
                active->Deactivate();
                return EXIT_QUIT;
            }
            if (answer == active->GetCode())
                continue;

            active->Deactivate();
            if (answer == MODE_NONE)
                return EXIT_WINDOW_LOST;

            // Activate re-creates the window, so the events still queued for the old one go with it.
            active = Chosen(answer, menu, game, records, more);
            Enter(*active, window);
        }

        active->DrawBackground(&window);
        active->Draw(&window);
        ShowDrawnWindow(window);
        window.display();
        PumpNativeUi();
    }
    return EXIT_WINDOW_CLOSED;
}
}

int RunMainLoop(CGameWindowInput& gameWindow, CGameMode& menu, CGameMode& game, CGameMode& records,
                const MoreScreens& more, CEventSource& events)
{
    return RunScreens(gameWindow, menu, game, records, more, events);
}

int RunMainLoop(CGameWindowInput& gameWindow, CGameMode& menu, CGameMode& game, CGameMode& records,
                CEventSource& events)
{
    return RunScreens(gameWindow, menu, game, records, {}, events);
}
