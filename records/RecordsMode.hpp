#pragma once

#include "app/GameMode.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

// The records screen.
class CRecordsMode : public CGameMode
{
public:
    void Activate(sf::RenderWindow* window) override;
    void Deactivate() override;
    void DrawBackground(sf::RenderWindow* window) override;
    void Draw(sf::RenderWindow* window) override;
    int HandleEvent(const sf::Event* event, sf::RenderWindow* window) override;
    int GetCode() override;

private:
    sf::Texture m_texBackground;
    sf::Sprite m_sprBackground;
};
