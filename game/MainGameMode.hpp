#pragma once

#include "ui/Picture.hpp"
#include "ui/GameMode.hpp"
#include "ui/Services.hpp"
#include "ui/CardView.hpp"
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
    explicit CMainGameMode(const Services& services);

    void Activate(sf::RenderWindow* window) override;
    void Deactivate() override;
    void DrawBackground(sf::RenderWindow* window) override;
    void Draw(sf::RenderWindow* window) override;
    int HandleEvent(const sf::Event* event, sf::RenderWindow* window) override;
    int GetCode() override;
    // The points on offer count down by themselves.
    std::uint64_t NextChangeIn() override;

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

    void DealCards();
    // Scores the card on show and puts the next on show; after the last, the game-over sequence. Answers the
    // screen that comes next.
    int OnCorrectAnswer(sf::RenderWindow* window);
    // The boxes and the name dialog at the end of a game; answers the screen that follows: the records screen, or
    // the menu when the new record could not be stored.
    int OnGameOver(sf::RenderWindow* window);
    // Covers the card and shows a box over it; the box's answer.
    bool ShowBoxOverCard(sf::RenderWindow* window, const char16_t* text, BoxKind kind);
    void StepCountdown();

    CCardPictures m_cards;
    std::vector<std::uint32_t> m_deal;
    std::uint32_t m_currentCard = 0;
    std::mt19937 m_random;
    CGameRecorder m_recorder;

    std::uint32_t m_score = 0;
    std::uint32_t m_pointsOnOffer = 6;
    std::uint64_t m_cardShownTick = 0;
    std::uint64_t m_countdownTick = 0;
    std::uint32_t m_pointsOnOfferDrawn = 0; // as the last frame showed them; 0 before the first

    sf::Cursor m_cursorHand;
    sf::Cursor m_cursorArrow;

    CPicture m_picBackground;
    sf::Font m_font;

    sf::Sprite m_sprBackground;
    sf::Sprite m_sprMenu;
    sf::Sprite m_sprMenuHover;
    sf::Sprite m_sprPause;
    sf::Sprite m_sprPauseHover;
    CTokenView m_tokens;

    sf::Text m_txtCardsLeft;
    sf::Text m_txtPointsOnOffer;
    sf::Text m_txtScore;

    sf::RectangleShape m_shpCover;
};
