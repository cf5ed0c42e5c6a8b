#pragma once

#include "ui/Picture.hpp"
#include "ui/GameMode.hpp"
#include "ui/Services.hpp"
#include "ui/CardSheets.hpp"
#include "training/Drill.hpp"
#include "training/GameRecorder.hpp"
#include "training/TrainingLog.hpp"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Cursor.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The practice screen, reached from the progress screen: a drill of 25 cards dealt from the player's slow and
// wrong cards, answered by the tokens or the keys 1 to 5, each answer marked and explained, the next card on
// the player's click or key, and a summary against the scored games at the end. A drill is not scored and
// never touches the records; the training log keeps it, marked as practice.
class CPracticeMode : public CGameMode
{
public:
    explicit CPracticeMode(const Services& services) : m_services(services) {}

    void Activate(sf::RenderWindow* window) override;
    void Deactivate() override;
    void DrawBackground(sf::RenderWindow* window) override;
    void Draw(sf::RenderWindow* window) override;
    int HandleEvent(const sf::Event* event, sf::RenderWindow* window) override;
    int GetCode() override;

    // The card numbers of this drill in the order dealt; empty while none is dealt.
    const std::vector<std::uint32_t>& GetDeal() const { return m_deal; }

    // The position in the deal of the card on show; DRILL_CARDS once the summary is on show.
    std::uint32_t GetPosition() const { return m_position; }

    // The answers of this drill so far.
    const std::vector<CardAnswer>& GetAnswers() const { return m_recorder.Answers(); }

    // Whether every answer is explained, or only the wrong ones.
    bool ExplainsEveryAnswer() const { return m_explainAll; }

private:
    Services m_services;
    // Tests read the drawing objects through it.
    friend struct CPracticeModeProbe;

    void StartDrill();
    void Answer(ObjectCode chosen, AnswerInput input);
    void NextCard();
    void ShowSummary();
    void ShowStatus();
    void AddSummaryText(const std::u16string& text, unsigned size, sf::Vector2f position);

    std::vector<std::uint32_t> m_deal;
    std::uint32_t m_position = 0;
    CGameRecorder m_recorder;
    std::optional<ObjectCode> m_chosen; // the token chosen for the card on show, once it is answered
    std::uint64_t m_cardShownTick = 0;
    bool m_explainAll = true; // the player's choice outlives a visit

    std::array<CPicture, SHEET_COUNT> m_sheets;
    std::array<sf::Sprite, CARD_COUNT> m_sprCards;
    CPicture m_picBackground;
    CPicture m_picTokens;
    sf::Font m_font;
    sf::Cursor m_cursorHand;
    sf::Cursor m_cursorArrow;

    sf::Sprite m_sprBackground;
    sf::Sprite m_sprBack;
    sf::Sprite m_sprBackHover;
    sf::Sprite m_sprToggle;
    sf::Sprite m_sprToggleHover;
    std::array<sf::Sprite, 5> m_sprTokens;
    std::array<sf::Sprite, 5> m_sprTokensHover;
    std::array<sf::CircleShape, 5> m_shpKeys;
    std::array<sf::Text, 5> m_txtKeys;
    sf::RectangleShape m_shpRightMark;
    sf::RectangleShape m_shpWrongMark;

    sf::Text m_txtExplanation;
    sf::Text m_txtToggle;
    sf::Text m_txtCount;
    sf::Text m_txtPrompt;

    sf::RectangleShape m_shpSummarySheet;
    std::vector<sf::Text> m_txtSummary;
    std::vector<sf::Sprite> m_sprImproved;
};
