#include "records/RecordsMode.hpp"

#include "assets/Assets.hpp"
#include "ui/Text.hpp"

void CRecordsMode::Activate(sf::RenderWindow* window)
{
    window->create(sf::VideoMode(800, 933, 32), ToSfString(u"Кутерьмик! - Pекорды"), sf::Style::Titlebar);
    LoadPngResource(m_texBackground, 134);
    m_texBackground.setSmooth(true);
    m_sprBackground.setTexture(m_texBackground);
}

void CRecordsMode::Deactivate()
{
    m_texBackground = sf::Texture();
}

void CRecordsMode::DrawBackground(sf::RenderWindow* window)
{
    window->draw(m_sprBackground);
}

void CRecordsMode::Draw(sf::RenderWindow* window)
{
    (void)window;
}

int CRecordsMode::HandleEvent(const sf::Event* event, sf::RenderWindow* window)
{
    (void)event;
    if (window == nullptr || !window->isOpen())
        return MODE_NONE;
    return MODE_RECORDS;
}

int CRecordsMode::GetCode()
{
    return MODE_RECORDS;
}
