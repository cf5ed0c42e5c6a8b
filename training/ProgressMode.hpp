#pragma once

#include "ui/Picture.hpp"
#include "ui/GameMode.hpp"
#include "ui/Services.hpp"
#include "ui/CardView.hpp"
#include "training/Progress.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Cursor.hpp>

#include <array>
#include <string>
#include <vector>

// The progress screen: the training log as four charts (the last game's answer times, the scores of the last
// games, where the time goes, the totals), or one friendly line before the first completed game, all over the
// scored games alone; the practice drills get a line of their own, and the trial of whether they help its
// panel at the foot. Its practice button leads to the drill.
class CProgressMode : public CGameMode
{
public:
    explicit CProgressMode(const Services& services) : m_services(services) {}

    void Activate(sf::RenderWindow* window) override;
    void Deactivate() override;
    void DrawBackground(sf::RenderWindow* window) override;
    void Draw(sf::RenderWindow* window) override;
    int HandleEvent(const sf::Event* event, sf::RenderWindow* window) override;
    int GetCode() override;

    // Lays the charts out for a log; Activate does it for the log on disk.
    void ShowLog(const std::vector<GameRecord>& log);
    void ShowLogNotice(const std::u16string& notice);

private:
    Services m_services;
    // Tests read the drawing objects through it.
    friend struct CProgressModeProbe;

    void ShowLastGame(const std::vector<GameRecord>& log);
    void ShowScores(const std::vector<GameRecord>& log);
    void ShowTimeSpent(const std::vector<GameRecord>& log);
    void ShowTotals(const std::vector<GameRecord>& log);
    void ShowPractice(const std::vector<GameRecord>& drills);
    void ShowProof(const std::vector<GameRecord>& wholeLog);
    void AddText(const std::u16string& text, unsigned size, sf::Vector2f position, sf::Color colour);
    enum class Align
    {
        Right,
        Centre,
    };
    void AddLabel(const std::u16string& text, sf::Vector2f anchor, Align align);
    void AddBox(sf::Vector2f position, sf::Vector2f size, sf::Color colour);

    // The window the screen draws in, from its activation on; the slow cards' pictures are loaded for it.
    const sf::RenderTarget* m_window = nullptr;
    CPicture m_picBackground;
    sf::Sprite m_sprBackground;
    sf::Sprite m_sprMenu;
    sf::Sprite m_sprMenuHover;
    sf::Sprite m_sprPractice;
    sf::Sprite m_sprPracticeHover;
    sf::Font m_font;
    CCardPictures m_slowCards;
    std::vector<sf::Sprite> m_sprSlowCards;
    std::vector<sf::RectangleShape> m_shpBoxes;
    // The mean scores' line, drawn at the window's scale.
    std::vector<sf::Vector2f> m_averages;
    std::vector<sf::Text> m_texts;
    sf::RectangleShape m_shpNotice;
    sf::Text m_txtNotice;
    sf::Cursor m_cursorHand;
    sf::Cursor m_cursorArrow;
};
