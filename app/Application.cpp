#include "app/Application.hpp"

#include "app/MainLoop.hpp"
#include "assets/Assets.hpp"
#include "assets/Catalogue.hpp"
#include "game/MainGameMode.hpp"
#include "training/PracticeMode.hpp"
#include "training/ProgressMode.hpp"
#include "training/TrainingLog.hpp"
#include "menu/MenuGameMode.hpp"
#include "menu/SettingsMode.hpp"
#include "platform/GameWindowInput.hpp"
#include "platform/MessageBoxes.hpp"
#include "platform/NameDialog.hpp"
#include "platform/PlayerData.hpp"
#include "platform/PlayerFolders.hpp"
#include "platform/ProcessMemory.hpp"
#include "platform/ProgramWindow.hpp"
#include "records/RecordsMode.hpp"
#include "ui/Services.hpp"
#include "ui/Text.hpp"

#include <SFML/Window/Cursor.hpp>

namespace
{
// The first window has the menu's size: the menu is the first screen.
const sf::VideoMode START_WINDOW_SIZE = WindowShowing(MENU_PICTURE);
const char16_t START_WINDOW_TITLE[] = u"Детство Шуршалона!";
}

int RunApplication()
{
    CWindowEventSource events;
    return RunApplication(events, SystemClock());
}

int RunApplication(CEventSource& events, CClock& clock)
{
    HandLargeBlocksBackWhenFreed();
    // The X11 window re-applies its last cursor when it is destroyed, so the cursor it is left with
    // must outlive it; the screens' own cursors go with the screens, before the window.
    sf::Cursor finalCursor;
    finalCursor.loadFromSystem(sf::Cursor::Arrow);

    // Declaration order gives the destruction order: the screens, the services, then the window. The start
    // window is made but never shown: the menu takes its place before the first frame, centred where it was.
    sf::RenderWindow window;
    OpenProgramWindow(window, START_WINDOW_SIZE, ToSfString(START_WINDOW_TITLE), sf::Style::Default);

    // The system's boxes and name dialog hold the game window's input back while they are up.
    CGameWindowInput gameWindow(window);
    CSystemMessageBoxes boxes(&gameWindow);
    CSystemNameDialog nameDialog(&gameWindow);
    CPlayerData data(ThisCopysDataFolder(), SystemFileReplacer());
    CTrainingLog log(data);
    CSettingsFile settingsFile(data);
    const Services services{clock, boxes, nameDialog, data, log, settingsFile, ExecutableResources()};

    CMenuGameMode menu(services);
    CMainGameMode game(services);
    CRecordsMode records(services);
    CProgressMode progress(services);
    CPracticeMode practice(services);
    CSettingsMode settings(services);

    const CScreenRegistry screens(menu, {&game, &records, &progress, &practice, &settings});

    const int exitCode = RunMainLoop(gameWindow, screens, events, settingsFile);
    if (window.isOpen())
        window.setMouseCursor(finalCursor);
    return exitCode;
}
