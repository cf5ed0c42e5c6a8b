#pragma once

#include "ui/Picture.hpp"
#include "ui/GameMode.hpp"
#include "ui/Services.hpp"
#include "ui/CardView.hpp"
#include "ui/Settings.hpp"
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

// The practice screen, reached from the progress screen: a drill of 25 cards aimed at the game (training/Drill.hpp),
// answered by the tokens or the keys 1 to 5 (numbered as the tokens lie, left to right and top to bottom), each
// answer marked, timed against the player's usual time and explained, the next card on the player's click or key,
// and a summary at the end that leaves only by its own button or key. A drill is not scored and never touches the
// records; the training log keeps it, marked as practice.
// For this long after the summary shows, it takes no input, so a key or a click meant for the last card does not
// leave it.
constexpr std::uint64_t PRACTICE_SUMMARY_PAUSE_MS = 1000;

class CPracticeMode : public CGameMode
{
public:
    explicit CPracticeMode(const Services& services);

    void Activate(sf::RenderWindow* window) override;
    void Deactivate() override;
    void DrawBackground(sf::RenderWindow* window) override;
    void Draw(sf::RenderWindow* window) override;
    int HandleEvent(const sf::Event* event, sf::RenderWindow* window) override;
    int GetCode() override;

    // The card on show, or the one just answered while its answer is on show; none while no drill is dealt.
    std::optional<std::uint32_t> GetCard() const;

    // How many cards of this drill have been answered; DRILL_CARDS once the summary is on show.
    std::uint32_t GetPosition() const;

    // Whether the summary is on show.
    bool ShowsSummary() const { return m_summaryShown; }

    // The answers of this drill so far.
    const std::vector<CardAnswer>& GetAnswers() const { return m_recorder.Answers(); }

    // Whether every answer is explained, or only the wrong ones; the player's choice, kept in the settings.
    bool ExplainsEveryAnswer() const { return m_settings.explain == ExplainedAnswers::All; }

    // Which cards the drills deal; the player's choice outlives a visit.
    DrillScope GetScope() const { return m_scope; }

private:
    Services m_services;
    // Tests read the drawing objects through it.
    friend struct CPracticeModeProbe;

    int Leave(sf::RenderWindow& window);
    void StartDrill();
    void Answer(ObjectCode chosen, AnswerInput input);
    void NextCard();
    void ShowSummary();
    void ShowStatus();
    std::u16string TimeAgainstUsual(const CardAnswer& answer) const;
    void AddSummaryText(const std::u16string& text, unsigned size, sf::Vector2f position);

    CardReferences m_references; // of the log before this drill
    Settings m_settings;
    DrillScope m_scope = DrillScope::GameCards; // outlives a visit
    std::optional<CDrillCourse> m_course;
    CGameRecorder m_recorder;
    std::uint64_t m_boxMilliseconds = 0; // under the question before leaving, for the card on show
    // The card whose answer is on show, and the token chosen for it.
    std::optional<std::uint32_t> m_answeredCard;
    std::optional<ObjectCode> m_chosen;
    std::uint64_t m_cardShownTick = 0;
    bool m_summaryShown = false;
    std::uint64_t m_summaryShownTick = 0;

    CCardPictures m_cards;
    CTokenView m_tokens;
    CPicture m_picBackground;
    sf::Font m_font;
    sf::Cursor m_cursorHand;
    sf::Cursor m_cursorArrow;

    sf::Sprite m_sprBackground;
    sf::Sprite m_sprBack;
    sf::Sprite m_sprBackHover;
    sf::Sprite m_sprToggle;
    sf::Sprite m_sprToggleHover;
    sf::Sprite m_sprScope;
    sf::Sprite m_sprScopeHover;
    std::array<sf::CircleShape, TOKEN_COUNT> m_shpKeys;
    std::array<sf::Text, TOKEN_COUNT> m_txtKeys;
    sf::RectangleShape m_shpRightMark;
    sf::RectangleShape m_shpWrongMark;

    sf::Text m_txtExplanation;
    sf::Text m_txtToggle;
    sf::Text m_txtScope;
    sf::Text m_txtCount;
    sf::Text m_txtTime;
    sf::Text m_txtPrompt;

    sf::RectangleShape m_shpSummarySheet;
    std::vector<sf::Text> m_txtSummary;
    std::vector<sf::Sprite> m_sprImproved;
};
