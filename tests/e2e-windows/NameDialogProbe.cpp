// Opens the name dialog over a game window as the game-over does, without playing a game first,
// so the end-to-end check can drive the real dialog. Prints the result and the accepted name and
// exits with the result.
#include "ui/EnterNameDlg.hpp"
#include "ui/NativeUi.hpp"
#include "ui/Text.hpp"

#include <SFML/Graphics/RenderWindow.hpp>

#include <iostream>

namespace
{
const sf::VideoMode GAME_WINDOW_SIZE(900, 800, 32);
const char16_t GAME_WINDOW_TITLE[] = u"Кутерьмик!";
const char16_t SCORE_TEXT[] = u"Поздравляем! Ваш счёт: 1234";
}

int main()
{
    sf::RenderWindow window(GAME_WINDOW_SIZE, ToSfString(GAME_WINDOW_TITLE), sf::Style::Titlebar);
    window.clear();
    window.display();
    SetGameWindow(&window);

    CEnterNameDlg dialog;
    dialog.m_scoreText = SCORE_TEXT;
    const int result = dialog.ShowModal(window.getSystemHandle());
    const std::basic_string<sf::Uint8> name = ToSfString(dialog.GetName()).toUtf8();
    std::cout << "result " << result << "\nname " << std::string(name.begin(), name.end()) << std::endl;

    SetGameWindow(nullptr);
    return result;
}
