#include "menu/MenuGameMode.hpp"

#include "assets/Assets.hpp"
#include "platform/ProgramWindow.hpp"
#include "ui/Hover.hpp"
#include "ui/MessageBox.hpp"
#include "ui/Text.hpp"

#include <SFML/Window/Mouse.hpp>

namespace
{
const sf::VideoMode MENU_WINDOW_SIZE(850, 650, 32);
const char16_t MENU_WINDOW_TITLE[] = u"Кутерьмик!";
constexpr std::uint16_t MENU_PICTURE = 132;

// The picture is drawn unscaled at (0, 0): each area is both the button in the picture and its place on screen.
constexpr PixelRect PLAY_AREA{552, 79, 255, 92};
constexpr PixelRect RECORDS_AREA{479, 258, 255, 93};
constexpr PixelRect EXIT_AREA{551, 440, 255, 92};
constexpr PixelRect ABOUT_AREA{47, 28, 70, 105}; // the book; it has no hover look
constexpr PixelRect PROGRESS_AREA{170, 30, 250, 80};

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
    window->create(MENU_WINDOW_SIZE, ToSfString(MENU_WINDOW_TITLE), sf::Style::Titlebar | sf::Style::Close);
    PlaceWindow(*window);

    // Without its picture the menu shows an empty window rather than stopping the program.
    LoadPngResource(m_texBackground, MENU_PICTURE);
    m_texBackground.setSmooth(true);
    m_sprBackground.setTexture(m_texBackground);

    SetUpButtonSprites(m_sprPlay, m_sprPlayHover, m_texBackground, PLAY_AREA);
    SetUpButtonSprites(m_sprRecords, m_sprRecordsHover, m_texBackground, RECORDS_AREA);
    SetUpButtonSprites(m_sprExit, m_sprExitHover, m_texBackground, EXIT_AREA);
    SetUpButtonSprites(m_sprProgress, m_sprProgressHover, m_texBackground, PROGRESS_AREA);

    m_cursorHand.loadFromSystem(sf::Cursor::Hand);
    m_cursorArrow.loadFromSystem(sf::Cursor::Arrow);
}

int CMenuGameMode::HandleEvent(const sf::Event* event, sf::RenderWindow* window)
{
    if (window == nullptr || !window->isOpen())
        return MODE_NONE;
    if (event == nullptr || event->type != sf::Event::MouseButtonReleased ||
        event->mouseButton.button != sf::Mouse::Left)
        return MODE_MENU;

    // Where the pointer is now, not where the event says it was.
    const sf::Vector2i pointer = sf::Mouse::getPosition(*window);
    if (Contains(EXIT_AREA, pointer))
        return MODE_QUIT;
    if (Contains(PLAY_AREA, pointer))
        return MODE_GAME;
    if (Contains(RECORDS_AREA, pointer))
        return MODE_RECORDS;
    if (Contains(PROGRESS_AREA, pointer))
        return MODE_PROGRESS;
    if (Contains(ABOUT_AREA, pointer))
        ShowMessageBox(window->getSystemHandle(), ABOUT_TEXT, ABOUT_CAPTION, BoxKind::Information);
    return MODE_MENU;
}

void CMenuGameMode::DrawBackground(sf::RenderWindow* window)
{
    window->draw(m_sprBackground);
}

void CMenuGameMode::Draw(sf::RenderWindow* window)
{
    const sf::Vector2i pointer = sf::Mouse::getPosition(*window);
    window->draw(Contains(PLAY_AREA, pointer) ? m_sprPlayHover : m_sprPlay);
    window->draw(Contains(RECORDS_AREA, pointer) ? m_sprRecordsHover : m_sprRecords);
    window->draw(Contains(EXIT_AREA, pointer) ? m_sprExitHover : m_sprExit);
    window->draw(Contains(PROGRESS_AREA, pointer) ? m_sprProgressHover : m_sprProgress);

    const bool overButton = Contains(EXIT_AREA, pointer) || Contains(PLAY_AREA, pointer) ||
                            Contains(RECORDS_AREA, pointer) || Contains(ABOUT_AREA, pointer) ||
                            Contains(PROGRESS_AREA, pointer);
    window->setMouseCursor(overButton ? m_cursorHand : m_cursorArrow);
}

void CMenuGameMode::Deactivate()
{
    m_texBackground = sf::Texture();
}

int CMenuGameMode::GetCode()
{
    return MODE_MENU;
}
