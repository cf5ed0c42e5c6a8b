#include "game/MainGameMode.hpp"

#include "assets/Assets.hpp"
#include "ui/Text.hpp"

void CMainGameMode::Activate(sf::RenderWindow* window)
{
    window->create(sf::VideoMode(900, 800, 32), ToSfString(u"Кутерьмик!"), sf::Style::Titlebar);
    LoadPngResource(m_texBackground, 133);
    m_texBackground.setSmooth(true);
    m_sprBackground.setTexture(m_texBackground);
}

void CMainGameMode::Deactivate()
{
    m_texBackground = sf::Texture();
}

void CMainGameMode::DrawBackground(sf::RenderWindow* window)
{
    window->draw(m_sprBackground);
}

void CMainGameMode::Draw(sf::RenderWindow* window)
{
    (void)window;
}

int CMainGameMode::HandleEvent(const sf::Event* event, sf::RenderWindow* window)
{
    (void)event;
    if (window == nullptr || !window->isOpen())
        return MODE_NONE;
    return MODE_GAME;
}

int CMainGameMode::GetCode()
{
    return MODE_GAME;
}
