#include "app/MainLoop.hpp"
#include "game/Deal.hpp"
#include "game/MainGameMode.hpp"
#include "menu/MenuGameMode.hpp"
#include "records/RecordsMode.hpp"
#include "support/RecordsFileGuard.hpp"
#include "support/ScriptedBoxes.hpp"
#include "support/ScriptedNameDialog.hpp"
#include "support/TestClock.hpp"
#include "support/TrainingLogGuard.hpp"
#include "support/WindowSupport.hpp"

#include <gtest/gtest.h>

#include <deque>

namespace
{
const sf::Vector2i MENU_PLAY(680, 125);
const sf::Vector2i MENU_EXIT(680, 485);
const sf::Vector2i RECORDS_TO_MENU(240, 840);

// Where each object's token lies on the game screen, by object code.
const sf::Vector2i TOKEN_CENTRES[] = {{260, 440}, {130, 280}, {90, 440}, {420, 440}, {340, 280}};

// Clicks as a player would: before each release the pointer goes where the click is meant,
// in whatever window the running screen has opened by then.
class CPlayer : public CEventSource
{
public:
    void Click(sf::Vector2i point) { m_clicks.push_back(point); }

    bool PollEvent(sf::RenderWindow& window, sf::Event& event) override
    {
        // One click a frame, so every screen draws in between.
        if (m_clicks.empty() || m_clickedThisFrame)
        {
            m_clickedThisFrame = false;
            if (m_clicks.empty())
                window.close(); // the script is over and the run did not end: fail by a closed window
            return false;
        }
        MovePointer(window, m_clicks.front().x, m_clicks.front().y);
        m_clicks.pop_front();
        m_clickedThisFrame = true;
        event = MouseReleased();
        return true;
    }

private:
    std::deque<sf::Vector2i> m_clicks;
    bool m_clickedThisFrame = false;
};

TEST(WholeGameTest, FromTheMenuThroughTwentyFiveCardsAndTheNameDialogToTheTableAndOut)
{
    CRecordsFileGuard records;
    CTrainingLogGuard trainingLog;
    records.Store({{90, u"Аня"}});
    CScriptedBoxes boxes;
    CScriptedNameDialog nameDialog;
    nameDialog.steps = {{true, u"Тестер"}};
    CTestClock clock(0x1234'0000'0000 + 1000); // the deal's seed is the tick count's low 32 bits

    CMenuGameMode menu{};
    CMainGameMode game{};
    CRecordsMode recordsScreen{};
    sf::RenderWindow window(sf::VideoMode(850, 650, 32), "start");

    CPlayer player;
    player.Click(MENU_PLAY);
    for (std::uint32_t card : DealFromSeed(1000))
        player.Click(TOKEN_CENTRES[static_cast<int>(CARD_ANSWERS[card]) - 1]);
    player.Click(RECORDS_TO_MENU);
    player.Click(MENU_EXIT);

    EXPECT_EQ(RunMainLoop(window, menu, game, recordsScreen, player), 0);

    // Every answer came at once: 25 × 6 points, stored under the typed name after the better one.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, u"Игра окончена.");
    EXPECT_EQ(nameDialog.controls[IDC_SCORE_TEXT], u"Поздравляем! Ваш счёт: 150");
    RecordsTable stored;
    ASSERT_TRUE(LoadRecords(stored));
    EXPECT_EQ(stored, (RecordsTable{{150, u"Тестер"}, {90, u"Аня"}}));
    EXPECT_TRUE(boxes.beeps.empty());
}
}
