#pragma once

#include "ui/Picture.hpp"
#include "ui/GameMode.hpp"
#include "ui/Services.hpp"
#include "ui/Settings.hpp"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Cursor.hpp>

#include <array>

// The settings screen: the player chooses the colours of the cards and tokens, the standard ones or the
// colour-vision aid's, each shown by its five tokens; a choice is kept in the settings file at once.
class CSettingsMode : public CGameMode
{
public:
    explicit CSettingsMode(const Services& services) : m_services(services) {}

    void Activate(sf::RenderWindow* window) override;
    void Deactivate() override;
    void DrawBackground(sf::RenderWindow* window) override;
    void Draw(sf::RenderWindow* window) override;
    int HandleEvent(const sf::Event* event, sf::RenderWindow* window) override;
    int GetCode() override;

    // The settings the screen shows as chosen.
    const Settings& GetSettings() const { return m_settings; }

private:
    // One choice of the colours: its panel, its words and its tokens.
    struct Choice
    {
        CPicture picTokens;
        std::array<sf::Sprite, 5> sprTokens;
        sf::Text txtTitle;
        sf::Text txtNote;
        sf::CircleShape shpMark;
    };

    void SetUpChoice(Choice& choice, std::size_t index, const sf::RenderTarget& window);
    void Choose(ColourSet colours, sf::RenderWindow* window);

    Services m_services;
    Settings m_settings;

    CPicture m_picBackground;
    sf::Sprite m_sprBackground;
    sf::Sprite m_sprMenu;
    sf::Sprite m_sprMenuHover;
    sf::Font m_font;
    std::array<Choice, 2> m_choices;
    sf::Cursor m_cursorHand;
    sf::Cursor m_cursorArrow;
};
