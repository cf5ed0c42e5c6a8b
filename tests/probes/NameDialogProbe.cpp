// Opens the name dialog over a game window as the game-over does, without a game played first, so
// the end-to-end checks can drive the real dialog. Prints the result, the accepted name and how many
// input events the game window handed on afterwards, and exits with the result.
#include "platform/GameWindowInput.hpp"
#include "platform/MessageBoxes.hpp"
#include "platform/NameDialog.hpp"
#include "platform/ProgramWindow.hpp"
#include "records/EnterNameDlg.hpp"
#include "ui/Text.hpp"
#include "ui/Titles.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>

#include <iostream>

namespace
{
const sf::VideoMode GAME_WINDOW_SIZE(900, 800);
const char16_t SCORE_TEXT[] = u"Поздравляем! Ваш счёт: 1234";
// How long the game window is watched, once the dialog is gone, for input made while it was up.
const sf::Time LATE_INPUT_WATCH = sf::milliseconds(500);

bool IsInput(const sf::Event& event)
{
    return event.type == sf::Event::MouseButtonPressed || event.type == sf::Event::MouseButtonReleased ||
           event.type == sf::Event::KeyPressed || event.type == sf::Event::KeyReleased ||
           event.type == sf::Event::TextEntered;
}
}

int main()
{
    sf::RenderWindow window;
    OpenProgramWindow(window, GAME_WINDOW_SIZE, ToSfString(WINDOW_TITLE), sf::Style::Titlebar);
    window.clear(sf::Color(30, 120, 200));
    ShowDrawnWindow(window);
    window.display();
    CGameWindowInput gameWindow(window);
    CSystemMessageBoxes boxes(&gameWindow);
    CSystemNameDialog runner(&gameWindow);

    CEnterNameDlg dialog(runner, boxes);
    dialog.m_scoreText = SCORE_TEXT;
    const int result = dialog.ShowModal(window.getSystemHandle());
    const std::basic_string<sf::Uint8> name = ToSfString(dialog.GetName()).toUtf8();

    int lateInput = 0;
    const sf::Clock clock;
    while (clock.getElapsedTime() < LATE_INPUT_WATCH)
    {
        sf::Event event;
        while (gameWindow.Poll(event))
            lateInput += IsInput(event) ? 1 : 0;
        sf::sleep(sf::milliseconds(10));
    }

    std::cout << "result " << result << "\nname " << std::string(name.begin(), name.end()) << "\nlate input "
              << lateInput << std::endl;
    return result;
}
