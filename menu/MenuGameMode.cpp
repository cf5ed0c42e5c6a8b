/*
 * Runs the start screen: Activate opens the window and sets up the button sprites from one
 * background picture, Draw shows them, and HandleEvent turns a left-button release into the code
 * of the mode to go to next. Draw needs what Activate prepared, and Deactivate gives the picture
 * back. Drawing and clicking test the same area constants against the pointer's current position,
 * so a button lights up exactly where it answers. The book alone leads to no other mode: it opens
 * a message box.
 */
#include "menu/MenuGameMode.hpp"

#include "assets/Assets.hpp"
#include "assets/Catalogue.hpp"
#include "platform/ResourceIds.hpp"
#include "platform/ProgramWindow.hpp"
#include "ui/Layout.hpp"
#include "ui/ScreenParts.hpp"
#include "ui/Text.hpp"
#include "ui/Titles.hpp"

namespace
{
const sf::VideoMode MENU_WINDOW_SIZE = WindowShowing(MENU_PICTURE);

// The picture is drawn unscaled at (0, 0): each area is both the button in the picture and its place on screen.
constexpr PixelRect PLAY_AREA = Layout::MENU_PLAY;
constexpr PixelRect RECORDS_AREA = Layout::MENU_RECORDS;
constexpr PixelRect EXIT_AREA = Layout::MENU_EXIT;
constexpr PixelRect ABOUT_AREA = Layout::MENU_ABOUT; // the book; it has no hover look
constexpr PixelRect PROGRESS_AREA = Layout::MENU_PROGRESS;
constexpr PixelRect SETTINGS_AREA = Layout::MENU_SETTINGS;

const char16_t ABOUT_CAPTION[] = u"О проекте";
const char16_t ABOUT_TEXT[] = u" Кутерьмик, версия 1.0.\n"
                              u" Автор игры: команда Кутерьмика\n"
                              u" Разработчик: команда Кутерьмика\n"
                              u"\n"
                              u"       Игра создана в 2022 году.\n"
                              u"       © 2022 команда Кутерьмика";
}

void CMenuGameMode::Activate(sf::RenderWindow* window)
{
    // Without sf::Style::Resize the player cannot stretch the window, which would part the
    // window's pixels from those of the button areas.
    OpenProgramWindow(*window, MENU_WINDOW_SIZE, ToSfString(WINDOW_TITLE), sf::Style::Titlebar | sf::Style::Close);

    // Without its picture the menu shows an empty window rather than stopping the program.
    LoadBackground(m_services.resources, *window, m_picBackground, m_sprBackground, MENU_PICTURE);

    // Both sprites of a button come from the background picture, so these calls must follow
    // LoadBackground.
    SetUpButtonSprites(m_sprPlay, m_sprPlayHover, m_picBackground, PLAY_AREA);
    SetUpButtonSprites(m_sprRecords, m_sprRecordsHover, m_picBackground, RECORDS_AREA);
    SetUpButtonSprites(m_sprExit, m_sprExitHover, m_picBackground, EXIT_AREA);
    SetUpButtonSprites(m_sprProgress, m_sprProgressHover, m_picBackground, PROGRESS_AREA);
    SetUpButtonSprites(m_sprSettings, m_sprSettingsHover, m_picBackground, SETTINGS_AREA);

    LoadPointerCursors(m_cursorHand, m_cursorArrow);
}

int CMenuGameMode::HandleEvent(const sf::Event* event, sf::RenderWindow* window)
{
    if (window == nullptr || !window->isOpen())
        return MODE_NONE;
    // Answering with this mode's own code, the one GetCode gives, means that the menu stays.
    if (!IsLeftRelease(event))
        return MODE_MENU;

    // Where the pointer is now, not where the event says it was.
    const sf::Vector2i pointer = PointerPosition(*window);
    if (Contains(EXIT_AREA, pointer))
        return MODE_QUIT;
    if (Contains(PLAY_AREA, pointer))
        return MODE_GAME;
    if (Contains(RECORDS_AREA, pointer))
        return MODE_RECORDS;
    if (Contains(PROGRESS_AREA, pointer))
        return MODE_PROGRESS;
    if (Contains(SETTINGS_AREA, pointer))
        return MODE_SETTINGS;
    // This branch has no return of its own: once Show is done, control falls to the line below and
    // the menu stays.
    if (Contains(ABOUT_AREA, pointer))
        m_services.boxes.Show(window->getSystemHandle(), ABOUT_TEXT, ABOUT_CAPTION, BoxKind::Information);
    return MODE_MENU;
}

void CMenuGameMode::DrawBackground(sf::RenderWindow* window)
{
    window->draw(m_sprBackground);
}

void CMenuGameMode::Draw(sf::RenderWindow* window)
{
    const sf::Vector2i pointer = PointerPosition(*window);
    // Each answer gets its own variable instead of one chain of calls joined by ||, which would
    // stop at the first button under the pointer and leave the later ones undrawn.
    const bool overPlay = DrawButton(*window, m_sprPlay, m_sprPlayHover, PLAY_AREA, pointer);
    const bool overRecords = DrawButton(*window, m_sprRecords, m_sprRecordsHover, RECORDS_AREA, pointer);
    const bool overExit = DrawButton(*window, m_sprExit, m_sprExitHover, EXIT_AREA, pointer);
    const bool overProgress = DrawButton(*window, m_sprProgress, m_sprProgressHover, PROGRESS_AREA, pointer);
    const bool overSettings = DrawButton(*window, m_sprSettings, m_sprSettingsHover, SETTINGS_AREA, pointer);
    // The book has no sprites and so no DrawButton answer; its area is tested directly to give it
    // the hand as well.
    const bool overButton =
        overPlay || overRecords || overExit || overProgress || overSettings || Contains(ABOUT_AREA, pointer);
    ShowPointerCursor(*window, overButton, m_cursorHand, m_cursorArrow);
}

void CMenuGameMode::Deactivate()
{
    // An sf::Sprite refers to its texture without owning it, so the sprites must not be drawn
    // again until Activate has set them up anew.
    m_picBackground.Release();
}

int CMenuGameMode::GetCode()
{
    return MODE_MENU;
}
