#include "app/MainLoop.hpp"
#include "cards/Deal.hpp"
#include "training/Drill.hpp"
#include "game/MainGameMode.hpp"
#include "training/PracticeMode.hpp"
#include "training/ProgressMode.hpp"
#include "training/TrainingLog.hpp"
#include "menu/MenuGameMode.hpp"
#include "menu/SettingsMode.hpp"
#include "records/RecordsMode.hpp"
#include "support/Places.hpp"
#include "support/ScriptedBoxes.hpp"
#include "support/ScriptedNameDialog.hpp"
#include "support/TestClock.hpp"
#include "support/WindowSupport.hpp"
#include "support/TestDataFolder.hpp"
#include "support/TestServices.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>

namespace
{
const sf::Vector2i MENU_PLAY = Centre(Layout::MENU_PLAY);
const sf::Vector2i MENU_EXIT = Centre(Layout::MENU_EXIT);
const sf::Vector2i RECORDS_TO_MENU = Centre(Layout::RECORDS_MENU);
const sf::Vector2i MENU_PROGRESS = Centre(Layout::MENU_PROGRESS);
const sf::Vector2i PROGRESS_TO_MENU = Centre(Layout::PROGRESS_MENU);
const sf::Vector2i MENU_SETTINGS = Centre(Layout::MENU_SETTINGS);
const sf::Vector2i SETTINGS_AID = Centre(Layout::SETTINGS_AID);
const sf::Vector2i SETTINGS_TO_MENU = Centre(Layout::SETTINGS_MENU);
const sf::Vector2i PROGRESS_PRACTICE = Centre(Layout::PROGRESS_PRACTICE);
const sf::Vector2i PRACTICE_BACK = Centre(Layout::PRACTICE_BACK);
const sf::Vector2i PRACTICE_CARD = CardCentre(); // no button covers the card

// Clicks as a player would: before each release the pointer goes where the click is meant,
// in whatever window the running screen has opened by then.
class CPlayer : public CEventSource
{
public:
    void Click(sf::Vector2i point) { m_clicks.push_back(point); }

    // Runs before the click at this place in the script, on the window as the last frame left it.
    void Before(std::size_t click, std::function<void(sf::RenderWindow&)> look)
    {
        m_looks[click] = std::move(look);
    }

    std::size_t Clicks() const { return m_clicks.size(); }

    bool PollEvent(CGameWindowInput& gameWindow, sf::Event& event) override
    {
        sf::RenderWindow& window = gameWindow.Window();
        // One click a frame, so every screen draws in between.
        if (m_clicks.empty() || m_clickedThisFrame)
        {
            m_clickedThisFrame = false;
            if (m_clicks.empty())
                window.close(); // the script is over and the run did not end: fail by a closed window
            return false;
        }
        const auto look = m_looks.find(m_done);
        if (look != m_looks.end())
            look->second(window);
        MovePointer(window, m_clicks.front().x, m_clicks.front().y);
        m_clicks.pop_front();
        ++m_done;
        m_clickedThisFrame = true;
        event = MouseReleased();
        return true;
    }

private:
    std::deque<sf::Vector2i> m_clicks;
    bool m_clickedThisFrame = false;
    std::size_t m_done = 0;
    std::map<std::size_t, std::function<void(sf::RenderWindow&)>> m_looks;
};

TEST(WholeGameTest, FromTheMenuThroughTwentyFiveCardsAndTheNameDialogToTheTableAndOut)
{
    CTestDataFolder folder;
    folder.StoreRecords({{90, u"Аня"}});
    CScriptedBoxes boxes;
    CScriptedNameDialog nameDialog;
    nameDialog.steps = {{true, u"Тестер"}};
    CTestClock clock(0x1234'0000'0000 + 1000); // the deal's seed is the tick count's low 32 bits
    const CTestServices services{folder, clock, boxes, nameDialog};

    CMenuGameMode menu{services};
    CMainGameMode game{services};
    CRecordsMode recordsScreen{services};
    sf::RenderWindow window(sf::VideoMode(850, 650, 32), "start");
    CGameWindowInput gameWindow(window);

    CPlayer player;
    player.Click(MENU_PLAY);
    for (std::uint32_t card : DealFromSeed(1000))
        player.Click(GameTokenCentre(CARD_ANSWERS[card]));
    player.Click(RECORDS_TO_MENU);
    player.Click(MENU_EXIT);

    EXPECT_EQ(RunMainLoop(gameWindow, CScreenRegistry(menu, {&game, &recordsScreen}), player, services.settings), 0);

    // Every answer came at once: 25 × 6 points, stored under the typed name after the better one.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, u"Игра окончена.");
    EXPECT_EQ(nameDialog.controls[IDC_SCORE_TEXT], u"Поздравляем! Ваш счёт: 150");
    RecordsTable stored;
    ASSERT_TRUE(LoadRecords(folder.Data(), stored));
    EXPECT_EQ(stored, (RecordsTable{{150, u"Тестер"}, {90, u"Аня"}}));
    EXPECT_TRUE(boxes.beeps.empty());
}

TEST(WholeGameTest, AFinishedGameShowsOnTheProgressScreenAClickAwayFromTheMenu)
{
    CScriptedBoxes boxes;
    CScriptedNameDialog nameDialog;
    nameDialog.steps = {{false, u""}};
    CTestClock clock(1000);
    CTestDataFolder folder;
    const CTestServices services{folder, clock, boxes, nameDialog};

    CMenuGameMode menu{services};
    CMainGameMode game{services};
    CRecordsMode recordsScreen{services};
    CProgressMode progress{services};
    CPracticeMode practice{services};
    sf::RenderWindow window(sf::VideoMode(850, 650, 32), "start");
    CGameWindowInput gameWindow(window);

    // Each card takes 2 s, so each bar of the last game stands 56 of the chart's 140 pixels (a 5 s scale).
    CPlayer player;
    player.Click(MENU_PLAY);
    for (std::uint32_t card : DealFromSeed(1000))
    {
        player.Before(player.Clicks(), [&clock](sf::RenderWindow&) { clock.Advance(2000); });
        player.Click(GameTokenCentre(CARD_ANSWERS[card]));
    }
    player.Click(RECORDS_TO_MENU);
    player.Click(MENU_PROGRESS);
    sf::Image shown;
    // The screen as it is up, drawn once more to be read back.
    player.Before(player.Clicks(), [&](sf::RenderWindow& progressWindow) {
        progress.DrawBackground(&progressWindow);
        progress.Draw(&progressWindow);
        shown = CaptureWindow(progressWindow);
    });
    player.Click(PROGRESS_TO_MENU);
    player.Click(MENU_EXIT);

    EXPECT_EQ(RunMainLoop(gameWindow, CScreenRegistry(menu, {&game, &recordsScreen, &progress, &practice}), player, services.settings),
              0);

    const std::vector<GameRecord> log = LoadTrainingLog(folder.Data());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].seed, 1000u);
    EXPECT_EQ(log[0].score, 25u * 4000);
    ASSERT_EQ(shown.getSize(), sf::Vector2u(900, 800));
    const sf::Color bar(44, 111, 214);
    for (int k = 0; k < 25; ++k)
    {
        const int x = 82 + 31 * k + 10;
        EXPECT_EQ(shown.getPixel(x, 350 - 56), bar) << "bar " << k;
        EXPECT_NE(shown.getPixel(x, 350 - 58), bar) << "bar " << k;
    }
}

TEST(WholeGameTest, ADrillFromTheProgressScreenAndBackIsLoggedAsAPracticeAndLeavesTheRecordsAlone)
{
    CTestDataFolder folder;
    CScriptedBoxes boxes;
    CScriptedNameDialog nameDialog;
    CTestClock clock(0x1234'0000'0000 + 2024); // the drill's seed is the tick count's low 32 bits
    const CTestServices services{folder, clock, boxes, nameDialog};

    CMenuGameMode menu{services};
    CMainGameMode game{services};
    CRecordsMode recordsScreen{services};
    CProgressMode progress{services};
    CPracticeMode practice{services};
    sf::RenderWindow window(sf::VideoMode(850, 650, 32), "start");
    CGameWindowInput gameWindow(window);

    // Without a log the drill is the one of its seed whose every card is answered right at once (the clock stands
    // still), so none comes back; each card is answered, then a click moves on.
    CPlayer player;
    player.Click(MENU_PROGRESS);
    player.Click(PROGRESS_PRACTICE);
    CDrillCourse course = NextDrill({}, 2024, DrillScope::GameCards);
    while (!course.Finished())
    {
        const std::uint32_t card = course.Card();
        player.Click(GameTokenCentre(CARD_ANSWERS[card]));
        player.Click(PRACTICE_CARD);
        CardAnswer answer;
        answer.card = card;
        answer.milliseconds = 0;
        course.Answer(answer);
    }
    std::uint32_t position = 0;
    std::size_t rightAnswers = 0;
    std::vector<CardAnswer> answers;
    // The summary takes a click only after its pause.
    player.Before(player.Clicks(), [&](sf::RenderWindow&) {
        position = practice.GetPosition();
        answers = practice.GetAnswers();
        for (const CardAnswer& answer : answers)
            rightAnswers += answer.wrong.empty() ? 1 : 0;
        clock.Advance(PRACTICE_SUMMARY_PAUSE_MS);
    });
    player.Click(PRACTICE_BACK);
    player.Click(PROGRESS_TO_MENU);
    player.Click(MENU_EXIT);

    EXPECT_EQ(RunMainLoop(gameWindow, CScreenRegistry(menu, {&game, &recordsScreen, &progress, &practice}), player, services.settings),
              0);

    EXPECT_EQ(position, DRILL_CARDS);
    EXPECT_EQ(rightAnswers, DRILL_CARDS);
    const std::vector<GameRecord> logged = LoadTrainingLog(folder.Data());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].kind, GameKind::Practice);
    EXPECT_EQ(logged[0].seed, 2024u);
    ASSERT_EQ(logged[0].cards.size(), DRILL_CARDS);
    EXPECT_EQ(logged[0].cards, answers);
    RecordsTable stored;
    EXPECT_FALSE(LoadRecords(folder.Data(), stored) && !stored.empty());
    EXPECT_TRUE(boxes.boxes.empty());
}
}

TEST(WholeGameTest, WithTheColourAidChosenInTheSettingsAGameShowsTheAidsCardsAndEndsAsEver)
{
    CTestDataFolder folder;
    CScriptedBoxes boxes;
    CScriptedNameDialog nameDialog;
    nameDialog.steps = {{true, u"Тестер"}};
    CTestClock clock(1000);
    const CTestServices services{folder, clock, boxes, nameDialog};

    CMenuGameMode menu{services};
    CMainGameMode game{services};
    CRecordsMode recordsScreen{services};
    CSettingsMode settings{services};
    sf::RenderWindow window(sf::VideoMode(850, 650, 32), "start");
    CGameWindowInput gameWindow(window);

    CPlayer player;
    player.Click(MENU_SETTINGS);
    player.Click(SETTINGS_AID);
    player.Click(SETTINGS_TO_MENU);
    player.Click(MENU_PLAY);
    sf::Image firstCard;
    player.Before(player.Clicks(), [&](sf::RenderWindow& gameScreen) { firstCard = CaptureWindow(gameScreen); });
    for (std::uint32_t card : DealFromSeed(1000))
        player.Click(GameTokenCentre(CARD_ANSWERS[card]));
    player.Click(RECORDS_TO_MENU);
    player.Click(MENU_EXIT);

    EXPECT_EQ(RunMainLoop(gameWindow, CScreenRegistry(menu, {&game, &recordsScreen, &settings}), player, services.settings), 0);

    // The first card on show is cut from the aid's sheet: drawn unscaled at (517, 190).
    const std::uint32_t first = DealFromSeed(1000)[0];
    const CardPlace place = CardCell(static_cast<int>(first));
    sf::Texture sheet;
    ASSERT_TRUE(LoadJpgResource(ExecutableResources(), sheet, AID_CARD_SHEETS[place.sheet].number));
    const sf::Image aid = sheet.copyToImage();
    ASSERT_EQ(firstCard.getSize(), sf::Vector2u(900, 800));
    int same = 0;
    for (int y = 20; y < place.cell.height - 20; y += 25)
        for (int x = 20; x < place.cell.width - 20; x += 25)
            same += firstCard.getPixel(517 + x, 190 + y) == aid.getPixel(place.cell.left + x, place.cell.top + y);
    const int looked = ((place.cell.height - 40 + 24) / 25) * ((place.cell.width - 40 + 24) / 25);
    EXPECT_GE(same, looked * 9 / 10);

    // The rule and the score are the game's own: 25 answers at once, stored under the typed name.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, u"Игра окончена.");
    RecordsTable stored;
    ASSERT_TRUE(LoadRecords(folder.Data(), stored));
    EXPECT_EQ(stored, (RecordsTable{{150, u"Тестер"}}));
    EXPECT_EQ(LoadTrainingLog(folder.Data()).size(), 1u);
}
