#include "menu/MenuGameMode.hpp"

#include "assets/Assets.hpp"
#include "ui/Text.hpp"

void CMenuGameMode::Activate(sf::RenderWindow* window)
{
    window->create(sf::VideoMode(850, 650, 32), ToSfString(u"Кутерьмик!"), sf::Style::Titlebar | sf::Style::Close);
    LoadPngResource(m_texBackground, 132);
    m_texBackground.setSmooth(true);
    m_sprBackground.setTexture(m_texBackground);
}

void CMenuGameMode::Deactivate()
{
    m_texBackground = sf::Texture();
}

void CMenuGameMode::DrawBackground(sf::RenderWindow* window)
{
    window->draw(m_sprBackground);
}

void CMenuGameMode::Draw(sf::RenderWindow* window)
{
    (void)window;
}

int CMenuGameMode::HandleEvent(const sf::Event* event, sf::RenderWindow* window)
{
    (void)event;
    if (window == nullptr || !window->isOpen())
        return MODE_NONE;
    return MODE_MENU;
}

int CMenuGameMode::GetCode()
{
    return MODE_MENU;
}
