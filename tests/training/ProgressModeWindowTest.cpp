// The progress screen over a small fixed log, read back from its frame's pixels.

#include "cards/Deal.hpp"
#include "training/ProgressColours.hpp"
#include "training/ProgressMode.hpp"
#include "support/Places.hpp"
#include "support/ScriptedBoxes.hpp"
#include "support/ScriptedNameDialog.hpp"
#include "support/WindowSupport.hpp"
#include "support/SimulatedPlayer.hpp"
#include "support/TestDataFolder.hpp"
#include "support/TestServices.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

// Lets the tests look at the progress screen's drawing objects.
struct CProgressModeProbe
{
    static const std::vector<sf::Text>& Texts(const CProgressMode& mode) { return mode.m_texts; }
    static std::size_t SlowCards(const CProgressMode& mode) { return mode.m_sprSlowCards.size(); }
    static std::u16string Notice(const CProgressMode& mode)
    {
        const auto units = mode.m_txtNotice.getString().toUtf16();
        return std::u16string(units.begin(), units.end());
    }
};

namespace
{
const sf::Vector2i ON_MENU_BUTTON = Centre(Layout::PROGRESS_MENU);
const sf::Vector2i AWAY(450, 760);
using namespace ProgressColours;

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

// Sixty games of a player who improves: the score climbs from about 20 points to about 148, a little up and down
// from game to game.
std::vector<GameRecord> ImprovingPlayer()
{
    std::vector<GameRecord> log;
    for (std::uint32_t i = 0; i < 60; ++i)
    {
        const std::uint32_t wobble = i % 3 == 0 ? 0 : i % 3 == 1 ? 3000 : 1500;
        log.push_back(FixedGame(std::min<std::uint32_t>(18500 + i * 2150 + wobble, 150000)));
    }
    return log;
}

std::u16string Number16(std::size_t value)
{
    std::u16string text;
    for (const char c : std::to_string(value))
        text += static_cast<char16_t>(c);
    return text;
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

// A text of the screen as the player sees it: what it says and where its glyphs are.
struct ShownText
{
    std::u16string text;
    sf::FloatRect bounds;

    sf::Vector2f Centre() const { return {bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f}; }
};

std::vector<ShownText> Shown(const CProgressMode& mode)
{
    std::vector<ShownText> shown;
    const std::vector<std::u16string> strings = Strings(mode);
    for (std::size_t i = 0; i < strings.size(); ++i)
        shown.push_back({strings[i], CProgressModeProbe::Texts(mode)[i].getGlobalBounds()});
    return shown;
}

// The text that says this within the area; a failure when there is none.
ShownText Find(const CProgressMode& mode, const std::u16string& text, sf::FloatRect area = {0.f, 0.f, 900.f, 800.f})
{
    for (const ShownText& shown : Shown(mode))
    {
        if (shown.text == text && area.intersects(shown.bounds))
            return shown;
    }
    ADD_FAILURE() << "no text " << sf::String::fromUtf16(text.begin(), text.end()).toAnsiString();
    return {};
}

// The scores chart is the lower left quarter; the last game's chart the band above it.
const sf::FloatRect SCORES_AREA(30.f, 380.f, 430.f, 250.f);
const sf::FloatRect BARS_AREA(30.f, 190.f, 840.f, 178.f);

// Where the scores chart's own axis labels put a score (in thousandths) and a game of the log.
sf::Vector2i ScorePoint(const CProgressMode& mode, std::uint32_t thousandths, std::size_t gameNumber)
{
    const float zero = Find(mode, u"0", SCORES_AREA).Centre().y;
    const float top = Find(mode, u"150", SCORES_AREA).Centre().y;
    const float x = Find(mode, Number16(gameNumber), {30.f, 600.f, 430.f, 36.f}).Centre().x;
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(zero + (top - zero) * thousandths / 150000.f))};
}

// The pixels of a colour in the square of this half-width around a point.
int CountAround(const sf::Image& frame, sf::Vector2i point, int half, sf::Color colour)
{
    int count = 0;
    for (int y = point.y - half; y <= point.y + half; ++y)
    {
        for (int x = point.x - half; x <= point.x + half; ++x)
            count += frame.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) == colour ? 1 : 0;
    }
    return count;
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
    const CTestServices services{folder, SystemClock(), boxes, nameDialog};
    CProgressMode mode{services};
    sf::RenderWindow window{sf::VideoMode(200, 150), "start"};
};

TEST_F(ProgressModeTest, WithoutACompletedGameOneFriendlyLineInsteadOfCharts)
{
    mode.Activate(&window);
    EXPECT_EQ(window.getSize(), sf::Vector2u(900, 800));
    EXPECT_EQ(mode.GetCode(), MODE_PROGRESS);
    // The friendly line, and under it how the proof of the drills will begin.
    const std::vector<std::u16string> strings = Strings(mode);
    ASSERT_EQ(strings.size(), 4u);
    EXPECT_EQ(strings[0], u"Здесь появится ваш прогресс, как только вы закончите первую игру.");
    EXPECT_EQ(strings[1], u"Помогают ли тренировки?");
    EXPECT_EQ(strings[2].rfind(u"Начнётся с первой тренировки после 5 игр", 0), 0u);
    EXPECT_EQ(CProgressModeProbe::SlowCards(mode), 0u);
}

TEST_F(ProgressModeTest, TheLoggedGamesAreReadFromTheLogBesideTheRecords)
{
    ASSERT_TRUE(AppendToTrainingLog(folder.Data(), {FixedGame(90000)}));
    ASSERT_TRUE(AppendToTrainingLog(folder.Data(), {FixedGame(100000)}));
    mode.Activate(&window);

    const std::vector<std::u16string> strings = Strings(mode);
    // 23 of the 25 answers came at the first click.
    EXPECT_NE(std::find(strings.begin(), strings.end(), u"Итого игр: 2     Средний счёт: 95,0     С первого клика: 92 %"),
              strings.end());
    EXPECT_NE(std::find(strings.begin(), strings.end(), u"лучший: 100,0"), strings.end());
    EXPECT_EQ(CProgressModeProbe::SlowCards(mode), 3u);
}

TEST_F(ProgressModeTest, AGameTheLogCouldNotTakeIsToldOnceARunOnTopOfTheCharts)
{
    // Root may write anywhere, so a folder in the log's place is what refuses the file here.
    std::filesystem::create_directory(folder.LogPath());
    mode.Activate(&window);
    EXPECT_TRUE(CProgressModeProbe::Notice(mode).empty());
    mode.Deactivate();

    EXPECT_FALSE(folder.Log().Add(FixedGame(90000)));
    mode.Activate(&window);
    const std::u16string notice = CProgressModeProbe::Notice(mode);
    EXPECT_NE(notice.find(u"KTtraining.csv не удаётся прочитать"), std::u16string::npos);
    EXPECT_NE(notice.find(u"хранятся, пока программа открыта"), std::u16string::npos);
    // The waiting game is on the charts all the same.
    EXPECT_EQ(CProgressModeProbe::SlowCards(mode), 3u);
    const sf::Image frame = DrawFrame(mode, window, AWAY);
    EXPECT_EQ(frame.getPixel(28, 200), NOTICE_INK); // the notice's frame
    mode.Deactivate();

    EXPECT_FALSE(folder.Log().Add(FixedGame(91000)));
    mode.Activate(&window);
    EXPECT_TRUE(CProgressModeProbe::Notice(mode).empty());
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
        {TopLeftCorner(Layout::PROGRESS_MENU), sf::Mouse::Left, MODE_MENU},
        {BottomRightCorner(Layout::PROGRESS_MENU), sf::Mouse::Left, MODE_MENU},
        {BottomRightCorner(Layout::PROGRESS_MENU) + sf::Vector2i(1, 0), sf::Mouse::Left, MODE_PROGRESS},
        {ON_MENU_BUTTON, sf::Mouse::Right, MODE_PROGRESS},
        {AWAY, sf::Mouse::Left, MODE_PROGRESS},
        {Centre(Layout::PROGRESS_PRACTICE), sf::Mouse::Left, MODE_PRACTICE},
        {TopLeftCorner(Layout::PROGRESS_PRACTICE), sf::Mouse::Left, MODE_PRACTICE},
        {BottomRightCorner(Layout::PROGRESS_PRACTICE), sf::Mouse::Left, MODE_PRACTICE},
        {BottomRightCorner(Layout::PROGRESS_PRACTICE) + sf::Vector2i(1, 0), sf::Mouse::Left, MODE_PROGRESS},
        {Centre(Layout::PROGRESS_PRACTICE), sf::Mouse::Right, MODE_PROGRESS},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.pointer.x << ", " << c.pointer.y);
        MovePointer(window, c.pointer.x, c.pointer.y);
        const sf::Event release = MouseReleased(c.button, c.pointer.x, c.pointer.y);
        EXPECT_EQ(mode.HandleEvent(&release, &window), c.answer);
    }
}

TEST_F(ProgressModeTest, BothAxesOfTheLastGameAreLabelledAtTheirTicks)
{
    mode.Activate(&window);
    mode.ShowLog({FixedGame(90000)});
    // Seconds up the side, 28 pixels a second; the cards' order numbers under their bars.
    for (int seconds = 0; seconds <= 5; ++seconds)
        EXPECT_NEAR(Find(mode, Number16(seconds), BARS_AREA).Centre().y, BARS_BASE - 28 * seconds, 2.f) << seconds;
    for (const int card : {1, 5, 10, 15, 20, 25})
    {
        const ShownText label = Find(mode, Number16(card), {70.f, BARS_BASE + 2.f, 800.f, 18.f});
        EXPECT_NEAR(label.Centre().x, BarCentre(card - 1), 2.f) << card;
    }
}

TEST_F(ProgressModeTest, TheLongestTimeTheLogHoldsKeepsASensibleScaleAndEveryBarInSight)
{
    mode.Activate(&window);
    GameRecord game = FixedGame(90000);
    game.cards[3].milliseconds = UINT32_MAX; // what the recorder keeps for an answer after 49 days
    mode.ShowLog({game});
    const sf::Image frame = DrawFrame(mode, window, AWAY);

    // Every bar still rises from the base line.
    for (int k = 0; k < 25; ++k)
        EXPECT_EQ(frame.getPixel(BarCentre(k), BARS_BASE - 1), BAR) << k;
    // The scale tops at a minute, and the long bar reaches its top, broken, and no further.
    const ShownText top = Find(mode, u"60", BARS_AREA);
    const int topY = static_cast<int>(std::lround(top.Centre().y));
    EXPECT_EQ(frame.getPixel(BarCentre(3), topY + 1), BAR);
    EXPECT_NE(frame.getPixel(BarCentre(3), topY - 3), BAR);
    int gap = 0;
    for (int y = topY; y < topY + 20; ++y)
        gap += frame.getPixel(BarCentre(3), y) != BAR ? 1 : 0;
    EXPECT_GT(gap, 0);
    // The 5 s answers show as bars of a few pixels.
    EXPECT_EQ(frame.getPixel(BarCentre(4 + 5), BARS_BASE - 8), BAR);
}

TEST_F(ProgressModeTest, TheScoreLegendStandsClearOfAnImprovingPlayersData)
{
    mode.Activate(&window);
    const std::vector<GameRecord> improving = ImprovingPlayer();
    std::uint32_t best = 0;
    for (const GameRecord& game : improving)
        best = std::max(best, game.score);
    ASSERT_GT(best, 145000u);
    mode.ShowLog(improving);
    const sf::Image climbing = DrawFrame(mode, window, AWAY);
    const std::vector<ShownText> legend = {Find(mode, u"очки", SCORES_AREA),
                                           Find(mode, u"в среднем за 10 игр", SCORES_AREA),
                                           Find(mode, u"лучший: " + TenthsText(best), SCORES_AREA)};

    // A player with the same best who otherwise stays low: the legend must look the same over both.
    std::vector<GameRecord> low(60, FixedGame(20000));
    low[3] = FixedGame(best);
    mode.ShowLog(low);
    const sf::Image flat = DrawFrame(mode, window, AWAY);

    // From the first entry's mark, left of its words, to the last entry's end.
    const int left = static_cast<int>(legend.front().bounds.left) - 26;
    const int right = static_cast<int>(legend.back().bounds.left + legend.back().bounds.width) + 2;
    int top = 800, bottom = 0;
    for (const ShownText& entry : legend)
    {
        top = std::min(top, static_cast<int>(entry.bounds.top) - 2);
        bottom = std::max(bottom, static_cast<int>(entry.bounds.top + entry.bounds.height) + 2);
    }
    int differing = 0;
    for (int y = top; y <= bottom; ++y)
    {
        for (int x = left; x <= right; ++x)
            differing += climbing.getPixel(x, y) != flat.getPixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    // The legend is above the plot's top.
    mode.ShowLog(improving);
    EXPECT_LT(bottom, Find(mode, u"150", SCORES_AREA).Centre().y - 2.f);

    // The points stand where the axes say: the last of the sixty games and the first on show, the 11th.
    EXPECT_EQ(Find(mode, u"11", {30.f, 600.f, 430.f, 36.f}).text, u"11");
    for (const std::size_t number : {std::size_t{20}, std::size_t{40}, std::size_t{60}})
    {
        const sf::Vector2i point = ScorePoint(mode, improving[number - 1].score, number);
        EXPECT_GE(CountAround(climbing, point, 3, INK), 9) << number;
    }
}

// However large the window is drawn, the mean scores' line is a solid band three units thick: in each column of
// pixels it crosses, one unbroken run of its colour as tall as three units are whole pixels.
TEST_F(ProgressModeTest, TheMeanLineStaysSolidAtTheWindowsScale)
{
    mode.Activate(&window);
    mode.ShowLog(ImprovingPlayer());
    // The plot, from just above its top label to its base; the legend's sample of the line is above it.
    const float top = Find(mode, u"150", SCORES_AREA).Centre().y - 4.f;
    const float base = Find(mode, u"0", SCORES_AREA).Centre().y + 2.f;
    for (const float scale : {1.f, 1.5f, 2.f})
    {
        SCOPED_TRACE(scale);
        // The scores chart's corner of the screen, magnified into the window as a scaled desktop draws it.
        window.setView(sf::View(sf::FloatRect(0.f, 350.f, 900.f / scale, 800.f / scale)));
        const sf::Image frame = DrawFrame(mode, window, AWAY);
        const int from = window.mapCoordsToPixel({0.f, top}).y;
        const int to = window.mapCoordsToPixel({0.f, base}).y;
        std::vector<int> columns;
        int broken = 0, thin = 0;
        for (unsigned x = 0; x < frame.getSize().x; ++x)
        {
            int first = -1, last = -1, count = 0;
            for (int y = from; y <= to; ++y)
            {
                if (frame.getPixel(x, static_cast<unsigned>(y)) != AVERAGE)
                    continue;
                first = first < 0 ? y : first;
                last = y;
                ++count;
            }
            if (count == 0)
                continue;
            columns.push_back(count);
            broken += count != last - first + 1 ? 1 : 0;
        }
        ASSERT_GT(columns.size(), 300u * scale);
        // The line's two end columns may be cut short where its rows end a pixel apart.
        for (std::size_t i = 1; i + 1 < columns.size(); ++i)
            thin += columns[i] < static_cast<int>(3.f * scale) ? 1 : 0;
        EXPECT_EQ(broken, 0) << "columns where the line has a gap";
        EXPECT_EQ(thin, 0) << "columns where the line is thinner than three units";
    }
    window.setView(window.getDefaultView());
}

TEST_F(ProgressModeTest, AFirstGameIsAPointOfItsOwnWithItsValueAndMeansSayTheyAreMeans)
{
    mode.Activate(&window);
    mode.ShowLog({FixedGame(95000)});
    const sf::Image frame = DrawFrame(mode, window, AWAY);

    const sf::Vector2i point = ScorePoint(mode, 95000, 1);
    EXPECT_GE(CountAround(frame, point, 5, INK), 49); // a point of 7 × 7 pixels at least
    const ShownText value = Find(mode, u"95,0", SCORES_AREA);
    EXPECT_LT(std::hypot(value.Centre().x - point.x, value.Centre().y - point.y), 40.f);

    // The labels say how many games they are over: the one there is.
    const std::vector<std::u16string> strings = Strings(mode);
    EXPECT_NE(std::find(strings.begin(), strings.end(), u"Куда уходит время: в среднем за 1 игру, с"), strings.end());
    EXPECT_NE(std::find(strings.begin(), strings.end(), u"Очки за последнюю игру"), strings.end());
    EXPECT_NE(std::find(strings.begin(), strings.end(), u"в среднем за 1 игру"), strings.end());

    // Three games, and fifty-five.
    mode.ShowLog({FixedGame(95000), FixedGame(95000), FixedGame(95000)});
    const std::vector<std::u16string> three = Strings(mode);
    EXPECT_NE(std::find(three.begin(), three.end(), u"Куда уходит время: в среднем за 3 игры, с"), three.end());
    EXPECT_NE(std::find(three.begin(), three.end(), u"Очки за последние 3 игры"), three.end());
    EXPECT_NE(std::find(three.begin(), three.end(), u"в среднем за 3 игры"), three.end());
    mode.ShowLog(std::vector<GameRecord>(55, FixedGame(95000)));
    const std::vector<std::u16string> many = Strings(mode);
    EXPECT_NE(std::find(many.begin(), many.end(), u"Куда уходит время: в среднем за 20 игр, с"), many.end());
    EXPECT_NE(std::find(many.begin(), many.end(), u"Очки за последние 50 игр"), many.end());
    EXPECT_NE(std::find(many.begin(), many.end(), u"в среднем за 10 игр"), many.end());
}
}

namespace
{
GameRecord Drill(std::uint32_t milliseconds)
{
    GameRecord drill = FixedGame(0);
    drill.kind = GameKind::Practice;
    for (CardAnswer& answer : drill.cards)
    {
        answer.milliseconds = milliseconds;
        answer.wrong.clear();
    }
    return drill;
}

TEST_F(ProgressModeTest, PracticeDrillsStayOutOfTheChartsAndTotalsAndHaveALineOfTheirOwn)
{
    const std::vector<GameRecord> scored = {FixedGame(90000), FixedGame(100000)};
    const std::vector<GameRecord> mixed = {Drill(300), FixedGame(90000), Drill(700), FixedGame(100000), Drill(500)};
    mode.Activate(&window);
    mode.ShowLog(scored);
    const sf::Image alone = DrawFrame(mode, window, AWAY);
    mode.ShowLog(mixed);
    const sf::Image beside = DrawFrame(mode, window, AWAY);

    // Every chart and the totals are those of the scored games; only the practice line under them is new.
    const std::vector<std::u16string> strings = Strings(mode);
    EXPECT_NE(std::find(strings.begin(), strings.end(), u"Итого игр: 2     Средний счёт: 95,0     С первого клика: 92 %"),
              strings.end());
    const auto practice = std::find(strings.begin(), strings.end(),
                                    u"Тренировок: 3     Верный ответ: в своём цвете 0,5 с, нет на карте 0,5 с     "
                                    u"Ошибок: 0 %");
    ASSERT_NE(practice, strings.end());
    // The lines under the charts stay inside the sheet.
    for (const sf::Text& text : CProgressModeProbe::Texts(mode))
    {
        const sf::FloatRect line = text.getGlobalBounds();
        if (line.top < 640.f)
            continue;
        EXPECT_LE(line.left + line.width, 860.f);
        EXPECT_LE(line.top + line.height, 790.f);
    }
    std::size_t differ = 0;
    for (unsigned y = 0; y < 670; ++y)
    {
        for (unsigned x = 0; x < 900; ++x)
            differ += alone.getPixel(x, y) != beside.getPixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differ, 0u);

    // Drills and no scored game yet: the friendly line, and the drills' own.
    mode.ShowLog({Drill(1200)});
    const std::vector<std::u16string> drillsOnly = Strings(mode);
    ASSERT_GE(drillsOnly.size(), 2u);
    EXPECT_EQ(drillsOnly[0], u"Здесь появится ваш прогресс, как только вы закончите первую игру.");
    EXPECT_EQ(drillsOnly[1], u"Тренировок: 1     Верный ответ: в своём цвете 1,2 с, нет на карте 1,2 с     Ошибок: 0 %");
    DrawFrame(mode, window, AWAY);

    // A wrong answer is a miss beside the times, never one of them.
    GameRecord missed = Drill(1200);
    for (std::size_t k = 0; k < 17; ++k)
    {
        missed.cards[k].milliseconds = 300;
        missed.cards[k].wrong = {missed.cards[k].answer == ObjectCode::Ghost ? ObjectCode::Book : ObjectCode::Ghost};
    }
    mode.ShowLog({missed});
    const std::u16string line = Strings(mode)[1];
    EXPECT_NE(line.find(u"Ошибок: 68 %"), std::u16string::npos);
    EXPECT_EQ(line.find(u"0,3"), std::u16string::npos);
}

// The proof's panel says how the trial will begin, that it is too early to tell and how many games are missing,
// and once it is measured both halves' change with their ranges and, in green, whether the drills help.
TEST_F(ProgressModeTest, TheProofPanelSaysWhatTheTrialShowsAndWhenItIsTooEarly)
{
    const auto season = [](double learnedShare, std::uint32_t gamesAfter) {
        CSimulatedPlayer player(11, 1800.0);
        for (std::uint32_t card = 0; card < CARD_COUNT; ++card)
            player.TrueTime(card) *= 1.0 + 0.08 * ((card * 7) % 11);
        player.learnedShare = learnedShare;
        std::vector<GameRecord> log = PlayGames(player, 10);
        for (std::uint32_t game = 0; game < gamesAfter; ++game)
        {
            log.push_back(player.PlayDrill(log, 100 + game, AnswerInput::Key));
            log.push_back(player.PlayGame());
        }
        return log;
    };
    const auto panel = [&] {
        const std::vector<std::u16string> strings = Strings(mode);
        const auto title = std::find(strings.begin(), strings.end(), u"Помогают ли тренировки?");
        EXPECT_EQ(strings.end() - title, 3);
        return std::vector<std::u16string>(title + 1, strings.end());
    };
    mode.Activate(&window);

    mode.ShowLog(season(0.8, 3));
    EXPECT_EQ(panel()[1], u"Данных пока мало: сыграйте ещё 2 игры.");

    mode.ShowLog(season(0.8, 20));
    const std::vector<std::u16string> helps = panel();
    EXPECT_EQ(helps[0].rfind(u"За 20 игр: тренированные карты −", 0), 0u);
    EXPECT_EQ(helps[1].rfind(u"Тренировки помогают: с ними карты быстрее на ", 0), 0u);
    EXPECT_NE(helps[1].find(u"Проверка окончена."), std::u16string::npos);
    EXPECT_EQ(CProgressModeProbe::Texts(mode).back().getFillColor(), HELPS);
    DrawFrame(mode, window, AWAY);

    mode.ShowLog(season(1.0, 8));
    const std::vector<std::u16string> same = panel();
    EXPECT_EQ(same[0].rfind(u"За 8 игр: тренированные карты ", 0), 0u);
    EXPECT_EQ(same[1].rfind(u"Разницы пока не видно: ", 0), 0u);
    EXPECT_EQ(CProgressModeProbe::Texts(mode).back().getFillColor(), INK);
}
}
