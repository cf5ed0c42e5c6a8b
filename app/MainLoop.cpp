#include "app/MainLoop.hpp"

#include "platform/ProgramWindow.hpp"

bool CWindowEventSource::PollEvent(CGameWindowInput& gameWindow, sf::Event& event)
{
    return gameWindow.Poll(event);
}

void CWindowEventSource::WaitForEvent(CGameWindowInput& gameWindow, std::uint64_t milliseconds)
{
    gameWindow.WaitForInput(milliseconds);
}

namespace
{
// Every activation opens a new window, which needs the program's icon again.
void Enter(CGameMode& mode, sf::RenderWindow& window)
{
    mode.Activate(&window);
    ShowProgramIcon(window);
}
}

int RunMainLoop(CGameWindowInput& gameWindow, const CScreenRegistry& screens, CEventSource& events,
                CSettingsFile& settings)
{
    sf::RenderWindow& window = gameWindow.Window();
    CGameMode* active = &screens.Menu();
    Enter(*active, window);

    while (window.isOpen())
    {
        // Hands the native windows their input: on Windows the game window's events reach SFML only through it.
        PumpNativeUi();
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
            active = &screens.For(answer);
            Enter(*active, window);
        }

        active->DrawBackground(&window);
        active->Draw(&window);
        ShowDrawnWindow(window);
        window.display();
        if (window.isOpen() && settings.Get().frames == FrameMode::Economical)
            events.WaitForEvent(gameWindow, active->NextChangeIn());
    }
    return EXIT_WINDOW_CLOSED;
}
