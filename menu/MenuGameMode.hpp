#pragma once

#include "ui/Picture.hpp"
#include "ui/GameMode.hpp"
#include "ui/Services.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Window/Cursor.hpp>

// The start screen: one picture with the Play, Records, Exit, Progress and Settings buttons painted into it and
// the book that opens the about box.
class CMenuGameMode : public CGameMode
{
public:
    explicit CMenuGameMode(const Services& services) : m_services(services) {}

    void Activate(sf::RenderWindow* window) override;
    void Deactivate() override;
    void DrawBackground(sf::RenderWindow* window) override;
    void Draw(sf::RenderWindow* window) override;
    int HandleEvent(const sf::Event* event, sf::RenderWindow* window) override;
    int GetCode() override;

private:
    Services m_services;
    CPicture m_picBackground;
    sf::Sprite m_sprBackground;
    sf::Sprite m_sprPlay;
    sf::Sprite m_sprPlayHover;
    sf::Sprite m_sprRecords;
    sf::Sprite m_sprRecordsHover;
    sf::Sprite m_sprExit;
    sf::Sprite m_sprExitHover;
    sf::Sprite m_sprProgress;
    sf::Sprite m_sprProgressHover;
    sf::Sprite m_sprSettings;
    sf::Sprite m_sprSettingsHover;
    sf::Cursor m_cursorHand;
    sf::Cursor m_cursorArrow;
};
