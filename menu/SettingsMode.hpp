#pragma once

#include "ui/Picture.hpp"
#include "ui/GameMode.hpp"
#include "ui/Services.hpp"
#include "ui/Settings.hpp"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Cursor.hpp>

#include <array>

// Where the parts of a panel lie, from its top left: the round mark of the chosen colours, the tokens of a
// colour set (drawn at TOKEN_SCALE of their picture's size, the ghost first), and the square mark of the
// economical frame mode, filled while it is on.
namespace SettingsPanel
{
inline const sf::Vector2f MARK_AT(24.f, 24.f);
inline constexpr float MARK_RADIUS = 13.f;
inline const sf::Vector2f TOKENS_AT(400.f, 10.f);
inline constexpr float TOKEN_SCALE = 0.45f;
inline const sf::Vector2f FRAMES_MARK_AT(24.f, 18.f);
inline constexpr float FRAMES_MARK_SIDE = 26.f;
}

// The settings screen: the player chooses the colours of the cards and tokens, the standard ones or the
// colour-vision aid's, each shown by its five tokens, and switches the economical frame mode on or off; a choice
// is kept in the settings file at once.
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
    void SetUpFramesChoice();
    // Writes the settings the player chose and shows them; a box says so when they cannot be kept.
    void Keep(const Settings& chosen, sf::RenderWindow* window);

    Services m_services;
    Settings m_settings;

    CPicture m_picBackground;
    sf::Sprite m_sprBackground;
    sf::Sprite m_sprMenu;
    sf::Sprite m_sprMenuHover;
    sf::Font m_font;
    std::array<Choice, 2> m_choices;
    sf::RectangleShape m_shpFramesMark;
    sf::Text m_txtFramesTitle;
    sf::Text m_txtFramesNote;
    sf::Cursor m_cursorHand;
    sf::Cursor m_cursorArrow;
};
