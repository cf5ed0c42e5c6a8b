#include "app/Application.hpp"

#include "app/MainLoop.hpp"
#include "platform/ProgramWindow.hpp"
#include "game/MainGameMode.hpp"
#include "game/ProgressMode.hpp"
#include "menu/MenuGameMode.hpp"
#include "records/RecordsMode.hpp"
#include "ui/NativeUi.hpp"
#include "ui/Text.hpp"

#include <SFML/Window/Cursor.hpp>

namespace
{
const sf::VideoMode START_WINDOW_SIZE(850, 650, 32);
const char16_t START_WINDOW_TITLE[] = u"Детство Шуршалона!";
}

int RunApplication()
{
    CWindowEventSource events;
    return RunApplication(events);
}

int RunApplication(CEventSource& events)
{
    // The X11 window re-applies its last cursor when it is destroyed, so the cursor it is left with
    // must outlive it; the screens' own cursors go with the screens, before the window.
    sf::Cursor finalCursor;
    finalCursor.loadFromSystem(sf::Cursor::Arrow);

    // Declaration order gives the destruction order: progress, records, game, menu, then the window.
    sf::RenderWindow window(START_WINDOW_SIZE, ToSfString(START_WINDOW_TITLE), sf::Style::Default);
    PlaceWindow(window);
    SetGameWindow(&window);

    CMenuGameMode menu{};
    CMainGameMode game{};
    CRecordsMode records{};
    CProgressMode progress{};

    const int exitCode = RunMainLoop(window, menu, game, records, progress, events);
    SetGameWindow(nullptr);
    if (window.isOpen())
        window.setMouseCursor(finalCursor);
    return exitCode;
}
