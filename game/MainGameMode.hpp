#pragma once

#include "ui/Picture.hpp"
#include "ui/GameMode.hpp"
#include "ui/Services.hpp"
#include "ui/CardSheets.hpp"
#include "training/GameRecorder.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Cursor.hpp>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

// The game screen: one card at a time, five tokens to answer it, the score and the points on offer.
class CMainGameMode : public CGameMode
{
public:
    explicit CMainGameMode(const Services& services) : m_services(services) {}

    void Activate(sf::RenderWindow* window) override;
    void Deactivate() override;
    void DrawBackground(sf::RenderWindow* window) override;
    void Draw(sf::RenderWindow* window) override;
    int HandleEvent(const sf::Event* event, sf::RenderWindow* window) override;
    int GetCode() override;

    // The score of the game so far, in thousandths of a point.
    std::uint32_t GetScore() const { return m_score; }

    // The whole points shown as on offer for the card on show, 6 down to 1.
    std::uint32_t GetPointsOnOffer() const { return m_pointsOnOffer; }

    // The position in the deal of the card on show.
    std::uint32_t GetCurrentCard() const { return m_currentCard; }

    // The card numbers of this game in the order of play; empty while no game is dealt.
    const std::vector<std::uint32_t>& GetDeal() const { return m_deal; }

private:
    Services m_services;
    // Tests read the drawing objects through it.
    friend struct CMainGameModeProbe;

    bool LoadCardSheet(std::uint16_t number, const sf::RenderTarget& window, CPicture& sheet, int firstCard, int lastCard);
    bool LoadCards(const std::array<CardSheet, SHEET_COUNT>& sheets, const sf::RenderTarget& window);
    void DealCards();
    void OnCorrectAnswer(int& result, sf::RenderWindow* window);
    void OnGameOver(int& result, sf::RenderWindow* window);
    // Covers the card and shows a box over it; the box's answer.
    bool ShowBoxOverCard(sf::RenderWindow* window, const char16_t* text, BoxKind kind);
    void StepCountdown();

    std::array<CPicture, SHEET_COUNT> m_sheets;
    std::array<Card, CARD_COUNT> m_cards;
    std::vector<std::uint32_t> m_deal;
    std::uint32_t m_currentCard = 0;
    std::mt19937 m_random;
    CGameRecorder m_recorder;

    std::uint32_t m_score = 0;
    std::uint32_t m_pointsOnOffer = 6;
    std::uint64_t m_cardShownTick = 0;
    std::uint64_t m_countdownTick = 0;

    sf::Cursor m_cursorHand;
    sf::Cursor m_cursorArrow;

    CPicture m_picBackground;
    CPicture m_picTokens;
    sf::Font m_font;

    sf::Sprite m_sprBackground;
    sf::Sprite m_sprMenu;
    sf::Sprite m_sprMenuHover;
    sf::Sprite m_sprPause;
    sf::Sprite m_sprPauseHover;
    std::array<sf::Sprite, 5> m_sprTokens;
    std::array<sf::Sprite, 5> m_sprTokensHover;

    sf::Text m_txtCardsLeft;
    sf::Text m_txtPointsOnOffer;
    sf::Text m_txtScore;

    sf::RectangleShape m_shpCover;
};
