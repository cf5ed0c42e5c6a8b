// The progress screen over a small fixed log, read back from its frame's pixels.

#include "game/Deal.hpp"
#include "game/ProgressMode.hpp"
#include "support/ScriptedBoxes.hpp"
#include "support/ScriptedNameDialog.hpp"
#include "support/WindowSupport.hpp"
#include "support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>

// Lets the tests look at the progress screen's drawing objects.
struct CProgressModeProbe
{
    static const std::vector<sf::Text>& Texts(const CProgressMode& mode) { return mode.m_texts; }
    static std::size_t SlowCards(const CProgressMode& mode) { return mode.m_sprSlowCards.size(); }
};

namespace
{
const sf::Vector2i ON_MENU_BUTTON(160, 76);
const sf::Vector2i AWAY(450, 760);
const sf::Color BAR(44, 111, 214);
const sf::Color WRONG_MARK(229, 57, 53);

// Bars rise from y 350 at x 82 + 31 k, 21 pixels wide, 140 pixels for the top of the scale.
constexpr int BARS_BASE = 350;
int BarCentre(int k)
{
    return 82 + 31 * k + 10;
}

// One game of the deal of seed 1000: card k took 1, 2, 3, 4 or 5 s (k mod 5 + 1), so the scale tops at 5 s;
// the third card came after two wrong clicks and the fifth after seven.
GameRecord FixedGame(std::uint32_t score)
{
    GameRecord game;
    game.when = {2026, 12, 17, 5, 0, 0};
    game.seed = 1000;
    game.score = score;
    std::uint32_t k = 0;
    for (const std::uint32_t card : DealFromSeed(1000))
    {
        const ObjectCode answer = CARD_ANSWERS[card];
        const ObjectCode wrong = answer == ObjectCode::Ghost ? ObjectCode::Book : ObjectCode::Ghost;
        const std::size_t wrongClicks = k == 2 ? 2 : k == 4 ? 7 : 0;
        game.cards.push_back({card, answer, CardClause(static_cast<int>(card)), 1000 * (k % 5 + 1),
                              std::vector<ObjectCode>(wrongClicks, wrong)});
        ++k;
    }
    return game;
}

std::vector<std::u16string> Strings(const CProgressMode& mode)
{
    std::vector<std::u16string> strings;
    for (const sf::Text& text : CProgressModeProbe::Texts(mode))
    {
        const std::basic_string<sf::Uint32> utf32 = text.getString().toUtf32();
        std::u16string utf16;
        for (const sf::Uint32 c : utf32)
            utf16 += static_cast<char16_t>(c);
        strings.push_back(utf16);
    }
    return strings;
}

class ProgressModeTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        mode.Deactivate();
        window.close();
    }

    CScriptedBoxes boxes;
    CScriptedNameDialog nameDialog;
    CTestDataFolder folder;
    const Services services{SystemClock(), boxes, nameDialog, folder.Data(), ExecutableResources()};
    CProgressMode mode{services};
    sf::RenderWindow window{sf::VideoMode(200, 150), "start"};
};

TEST_F(ProgressModeTest, WithoutACompletedGameOneFriendlyLineInsteadOfCharts)
{
    mode.Activate(&window);
    EXPECT_EQ(window.getSize(), sf::Vector2u(900, 800));
    EXPECT_EQ(mode.GetCode(), MODE_PROGRESS);
    EXPECT_EQ(Strings(mode),
              std::vector<std::u16string>{u"Здесь появится ваш прогресс, как только вы закончите первую игру."});
    EXPECT_EQ(CProgressModeProbe::SlowCards(mode), 0u);
}

TEST_F(ProgressModeTest, TheLoggedGamesAreReadFromTheLogBesideTheRecords)
{
    ASSERT_TRUE(AppendToTrainingLog(folder.Data(), FixedGame(90000)));
    ASSERT_TRUE(AppendToTrainingLog(folder.Data(), FixedGame(100000)));
    mode.Activate(&window);

    const std::vector<std::u16string> strings = Strings(mode);
    // 23 of the 25 answers came at the first click.
    EXPECT_NE(std::find(strings.begin(), strings.end(), u"Игр: 2     Средний счёт: 95,0     С первого клика: 92 %"),
              strings.end());
    EXPECT_NE(std::find(strings.begin(), strings.end(), u"лучший: 100,0"), strings.end());
    EXPECT_EQ(CProgressModeProbe::SlowCards(mode), 3u);
}

TEST_F(ProgressModeTest, TheLastGamesBarsAndWrongClickMarksStandWhereTheyShould)
{
    mode.Activate(&window);
    mode.ShowLog({FixedGame(90000)});
    const sf::Image frame = DrawFrame(mode, window, AWAY);

    for (int k = 0; k < 25; ++k)
    {
        SCOPED_TRACE(k);
        const int height = 28 * (k % 5 + 1); // 140 pixels for 5 s
        const int x = BarCentre(k);
        const int marks = k == 2 ? 2 : k == 4 ? 5 : 0; // at most five marks are drawn
        // Marks stack up from the base line, 13 pixels apart; the bar shows above and between them.
        for (int m = 0; m < 5; ++m)
            EXPECT_EQ(frame.getPixel(x, BARS_BASE - 13 * m - 6) == WRONG_MARK, m < marks) << "mark " << m;
        EXPECT_EQ(frame.getPixel(x, BARS_BASE - height + 1), marks * 13 >= height - 1 ? WRONG_MARK : BAR);
        EXPECT_EQ(frame.getPixel(x, BARS_BASE - 13 * marks - 1), BAR);
        EXPECT_NE(frame.getPixel(x, BARS_BASE - height - 2), BAR);
        EXPECT_NE(frame.getPixel(x - 15, BARS_BASE - 3), BAR); // the gap before the bar
    }
}

TEST_F(ProgressModeTest, TheMenuButtonLeadsBackThePracticeButtonToTheDrillAndOtherClicksStay)
{
    mode.Activate(&window);
    struct Case
    {
        sf::Vector2i pointer;
        sf::Mouse::Button button;
        int answer;
    };
    const Case cases[] = {
        {ON_MENU_BUTTON, sf::Mouse::Left, MODE_MENU},
        {{32, 30}, sf::Mouse::Left, MODE_MENU},
        {{287, 122}, sf::Mouse::Left, MODE_MENU},
        {{288, 122}, sf::Mouse::Left, MODE_PROGRESS},
        {ON_MENU_BUTTON, sf::Mouse::Right, MODE_PROGRESS},
        {AWAY, sf::Mouse::Left, MODE_PROGRESS},
        {{745, 78}, sf::Mouse::Left, MODE_PRACTICE},
        {{620, 38}, sf::Mouse::Left, MODE_PRACTICE},  // its top-left corner
        {{870, 118}, sf::Mouse::Left, MODE_PRACTICE}, // its bottom-right corner
        {{871, 118}, sf::Mouse::Left, MODE_PROGRESS},
        {{745, 78}, sf::Mouse::Right, MODE_PROGRESS},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.pointer.x << ", " << c.pointer.y);
        MovePointer(window, c.pointer.x, c.pointer.y);
        const sf::Event release = MouseReleased(c.button, c.pointer.x, c.pointer.y);
        EXPECT_EQ(mode.HandleEvent(&release, &window), c.answer);
    }
}
}
