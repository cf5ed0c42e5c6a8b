#pragma once

#include "ui/Picture.hpp"
#include "ui/GameMode.hpp"
#include "ui/Services.hpp"
#include "records/RecordsFile.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Cursor.hpp>

// The records screen: the ten best results with trophies, and the best player's caption.
class CRecordsMode : public CGameMode
{
public:
    explicit CRecordsMode(const Services& services) : m_services(services) {}

    void Activate(sf::RenderWindow* window) override;
    void Deactivate() override;
    void DrawBackground(sf::RenderWindow* window) override;
    void Draw(sf::RenderWindow* window) override;
    int HandleEvent(const sf::Event* event, sf::RenderWindow* window) override;
    int GetCode() override;

private:
    Services m_services;
    // Draws the rows of the table and then the best player's caption.
    void DrawTable(sf::RenderWindow* window);

    // Draws the trophy under the pointer while it is over one of the first three rows.
    void DrawFollowingTrophy(sf::RenderWindow* window, sf::Vector2i pointer);

    CPicture m_picBackground;
    CPicture m_picTrophies;
    sf::Sprite m_sprBackground;
    sf::Sprite m_sprMenu;
    sf::Sprite m_sprMenuHover;
    sf::Font m_font;
    sf::Text m_txtBestPlayer;
    sf::Text m_txtTable;
    sf::Sprite m_sprTrophy;
    RecordsTable m_records;
    sf::Cursor m_cursorHand;
    sf::Cursor m_cursorArrow;
};
