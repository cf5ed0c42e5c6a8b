// The practice screen in a real window: whole drills answered by keys and by clicks, the marks, the
// explanations and the summary, and the logs it must shrug off.

#include "training/Drill.hpp"
#include "cards/Explanation.hpp"
#include "training/PracticeMode.hpp"
#include "support/ScriptedBoxes.hpp"
#include "support/ScriptedNameDialog.hpp"
#include "support/TestClock.hpp"
#include "support/TestDataFolder.hpp"
#include "support/WindowSupport.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

// Lets the tests read what the practice screen shows.
struct CPracticeModeProbe
{
    static std::u16string Explanation(const CPracticeMode& mode) { return Plain(mode.m_txtExplanation); }
    static std::u16string Toggle(const CPracticeMode& mode) { return Plain(mode.m_txtToggle); }
    static std::vector<std::u16string> Summary(const CPracticeMode& mode)
    {
        std::vector<std::u16string> texts;
        for (const sf::Text& text : mode.m_txtSummary)
            texts.push_back(Plain(text));
        return texts;
    }
    static std::size_t ImprovedCards(const CPracticeMode& mode) { return mode.m_sprImproved.size(); }

    // The text with its line breaks as spaces, as a sentence reads.
    static std::u16string Plain(const sf::Text& text)
    {
        std::u16string plain;
        for (const sf::Uint32 c : text.getString().toUtf32())
            plain += c == U'\n' ? u' ' : static_cast<char16_t>(c);
        return plain;
    }
};

namespace
{
using O = ObjectCode;

// Token centres and keys by object code - 1, and places of the buttons, as the player sees them.
const sf::Vector2i TOKEN_CENTRES[] = {{260, 440}, {130, 280}, {90, 440}, {420, 440}, {340, 280}};
const sf::Keyboard::Key DIGITS[] = {sf::Keyboard::Num1, sf::Keyboard::Num2, sf::Keyboard::Num3, sf::Keyboard::Num4,
                                    sf::Keyboard::Num5};
const sf::Keyboard::Key KEYPAD[] = {sf::Keyboard::Numpad1, sf::Keyboard::Numpad2, sf::Keyboard::Numpad3,
                                    sf::Keyboard::Numpad4, sf::Keyboard::Numpad5};
const sf::Vector2i ON_BACK(160, 76);
const sf::Vector2i ON_TOGGLE(240, 754);
const sf::Vector2i ON_CARD(640, 380);
const sf::Color RIGHT_MARK(63, 163, 77);
const sf::Color WRONG_MARK(229, 57, 53);

std::size_t Index(O code)
{
    return static_cast<std::size_t>(code) - 1;
}

// A wrong object for the card: the next code round.
O WrongFor(std::uint32_t card)
{
    return static_cast<O>(static_cast<int>(CARD_ANSWERS[card]) % 5 + 1);
}

class PracticeModeTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        mode.Deactivate();
        window.close();
    }

    int Key(sf::Keyboard::Key key)
    {
        const sf::Event event = KeyPressed(key);
        return mode.HandleEvent(&event, &window);
    }

    int ClickAt(sf::Vector2i point)
    {
        MovePointer(window, point.x, point.y);
        const sf::Event event = MouseReleased(sf::Mouse::Left, point.x, point.y);
        return mode.HandleEvent(&event, &window);
    }

    // Answers every card of the drill on show rightly, a second after it shows, and moves on to the summary;
    // the answers given.
    std::vector<CardAnswer> PlayWholeDrill()
    {
        for (const std::uint32_t card : mode.GetDeal())
        {
            clock.Advance(1000);
            Key(DIGITS[Index(CARD_ANSWERS[card])]);
            Key(sf::Keyboard::Space);
        }
        EXPECT_EQ(mode.GetPosition(), DRILL_CARDS);
        return mode.GetAnswers();
    }

    std::string FileText(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    CTestDataFolder folder;
    CTestClock clock;
    CScriptedBoxes boxes;
    CScriptedNameDialog nameDialog;
    const Services services{clock, boxes, nameDialog, folder.Data(), folder.Log(), folder.SettingsFile(), ExecutableResources()};
    CPracticeMode mode{services};
    sf::RenderWindow window{sf::VideoMode(200, 150), "start"};
};

// Every fourth card is first answered wrongly; the keypad answers the odd cards, the digits the even ones.
TEST_F(PracticeModeTest, AWholeDrillByKeysExplainsEveryAnswerAndEndsInItsSummary)
{
    mode.Activate(&window);
    ASSERT_EQ(window.getSize(), sf::Vector2u(900, 800));
    EXPECT_EQ(mode.GetCode(), MODE_PRACTICE);
    const std::vector<std::uint32_t> deal = mode.GetDeal();
    ASSERT_EQ(deal.size(), DRILL_CARDS);
    ASSERT_TRUE(mode.ExplainsEveryAnswer());

    for (std::uint32_t k = 0; k < DRILL_CARDS; ++k)
    {
        SCOPED_TRACE(testing::Message() << "card " << k << " (" << deal[k] << ")");
        ASSERT_EQ(mode.GetPosition(), k);
        const bool wrong = k % 4 == 0;
        const O chosen = wrong ? WrongFor(deal[k]) : CARD_ANSWERS[deal[k]];
        clock.Advance(1000 + 100 * k);
        // Keys that answer nothing leave the card as it is.
        EXPECT_EQ(Key(sf::Keyboard::Num6), MODE_PRACTICE);
        EXPECT_EQ(Key(sf::Keyboard::Space), MODE_PRACTICE);
        ASSERT_EQ(mode.GetAnswers().size(), k);
        EXPECT_EQ(Key((k % 2 ? KEYPAD : DIGITS)[Index(chosen)]), MODE_PRACTICE);
        ASSERT_EQ(mode.GetAnswers().size(), k + 1);
        const CardAnswer& answer = mode.GetAnswers().back();
        EXPECT_EQ(answer.card, deal[k]);
        EXPECT_EQ(answer.milliseconds, 1000 + 100 * k);
        EXPECT_EQ(answer.input, AnswerInput::Key);
        EXPECT_EQ(answer.wrong, wrong ? std::vector<O>{chosen} : std::vector<O>{});
        EXPECT_EQ(CPracticeModeProbe::Explanation(mode),
                  (wrong ? u"Неверно. " : u"Верно! ") + ExplainCard(static_cast<int>(deal[k])));
        // A second key does not answer again: the card waits for the player to move on.
        EXPECT_EQ(Key(DIGITS[Index(chosen)]), MODE_PRACTICE);
        EXPECT_EQ(mode.GetAnswers().size(), k + 1);
        EXPECT_EQ(mode.GetPosition(), k);
        DrawFrame(mode, window, {450, 790});
        EXPECT_EQ(Key(k % 3 == 0 ? sf::Keyboard::Enter : sf::Keyboard::Space), MODE_PRACTICE);
    }
    EXPECT_EQ(mode.GetPosition(), DRILL_CARDS);
    const std::vector<std::u16string> summary = CPracticeModeProbe::Summary(mode);
    EXPECT_NE(std::find(summary.begin(), summary.end(), u"Ошибок: 7 из 25"), summary.end());
    // Without scored games there is nothing to have improved on.
    EXPECT_EQ(CPracticeModeProbe::ImprovedCards(mode), 0u);
    DrawFrame(mode, window, {450, 790});

    // A key at the summary deals a new drill; Esc leaves for the progress screen.
    clock.Advance(777);
    EXPECT_EQ(Key(sf::Keyboard::Space), MODE_PRACTICE);
    EXPECT_EQ(mode.GetPosition(), 0u);
    EXPECT_TRUE(mode.GetAnswers().empty());
    EXPECT_EQ(Key(sf::Keyboard::Escape), MODE_PROGRESS);
}

TEST_F(PracticeModeTest, AWholeDrillByClicksMarksTheTokensAndExplainsOnlyMistakesWhenAsked)
{
    mode.Activate(&window);
    const std::vector<std::uint32_t> deal = mode.GetDeal();
    ASSERT_EQ(deal.size(), DRILL_CARDS);
    EXPECT_EQ(ClickAt(ON_TOGGLE), MODE_PRACTICE);
    EXPECT_FALSE(mode.ExplainsEveryAnswer());
    EXPECT_EQ(CPracticeModeProbe::Toggle(mode), u"Объяснять: только ошибки");

    for (std::uint32_t k = 0; k < DRILL_CARDS; ++k)
    {
        SCOPED_TRACE(testing::Message() << "card " << k << " (" << deal[k] << ")");
        const bool wrong = k % 5 == 2;
        const O right = CARD_ANSWERS[deal[k]];
        const O chosen = wrong ? WrongFor(deal[k]) : right;
        // A click beside the tokens answers nothing.
        EXPECT_EQ(ClickAt(ON_CARD), MODE_PRACTICE);
        ASSERT_EQ(mode.GetAnswers().size(), k);
        clock.Advance(900);
        EXPECT_EQ(ClickAt(TOKEN_CENTRES[Index(chosen)]), MODE_PRACTICE);
        ASSERT_EQ(mode.GetAnswers().size(), k + 1);
        EXPECT_EQ(mode.GetAnswers().back().wrong.size(), wrong ? 1u : 0u);
        EXPECT_EQ(mode.GetAnswers().back().input, AnswerInput::Click);
        const std::u16string sentence = ExplainCard(static_cast<int>(deal[k]));
        EXPECT_EQ(CPracticeModeProbe::Explanation(mode), wrong ? u"Неверно. " + sentence : u"Верно!");

        // The right token framed in green, the wrong one in red, each just inside its rectangle's left edge.
        const sf::Image frame = DrawFrame(mode, window, ON_CARD);
        const sf::Vector2i rightCentre = TOKEN_CENTRES[Index(right)];
        EXPECT_EQ(frame.getPixel(rightCentre.x - 67, rightCentre.y), RIGHT_MARK);
        if (wrong)
        {
            const sf::Vector2i wrongCentre = TOKEN_CENTRES[Index(chosen)];
            EXPECT_EQ(frame.getPixel(wrongCentre.x - 67, wrongCentre.y), WRONG_MARK);
        }
        // Asked for every explanation now, the right answer is explained too.
        if (k == 10)
        {
            EXPECT_EQ(ClickAt(ON_TOGGLE), MODE_PRACTICE);
            EXPECT_EQ(CPracticeModeProbe::Explanation(mode), (wrong ? u"Неверно. " : u"Верно! ") + sentence);
            EXPECT_EQ(ClickAt(ON_TOGGLE), MODE_PRACTICE);
        }
        // Any click but on the buttons moves on, a token's too.
        EXPECT_EQ(ClickAt(k % 2 ? ON_CARD : TOKEN_CENTRES[0]), MODE_PRACTICE);
    }
    EXPECT_EQ(mode.GetPosition(), DRILL_CARDS);
    EXPECT_EQ(ClickAt(ON_BACK), MODE_PROGRESS);
}

TEST_F(PracticeModeTest, TheSummaryComparesWithTheScoredGamesAndShowsTheCardsThatGainedMost)
{
    // Twenty scored games of cards 0 to 24 at 5 s each: any drill card among them answered in 1 s gains 4 s.
    GameRecord game;
    for (std::uint32_t card = 0; card < 25; ++card)
        game.cards.push_back({card, CARD_ANSWERS[card], CardClause(static_cast<int>(card)), 5000, {}});
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(AppendToTrainingLog(folder.Data(), {game}));

    mode.Activate(&window);
    const std::vector<std::uint32_t> deal = mode.GetDeal();
    const auto scored = std::count_if(deal.begin(), deal.end(), [](std::uint32_t card) { return card < 25; });
    for (const std::uint32_t card : deal)
    {
        clock.Advance(1000);
        Key(DIGITS[Index(CARD_ANSWERS[card])]);
        Key(sf::Keyboard::Space);
    }
    ASSERT_EQ(mode.GetPosition(), DRILL_CARDS);
    EXPECT_EQ(CPracticeModeProbe::ImprovedCards(mode), std::min<std::size_t>(scored, IMPROVED_CARDS_SHOWN));
    const std::vector<std::u16string> summary = CPracticeModeProbe::Summary(mode);
    EXPECT_NE(std::find(summary.begin(), summary.end(), u"5,0 → 1,0"), summary.end());
    EXPECT_NE(std::find(summary.begin(), summary.end(), u"Ошибок: 0 из 25"), summary.end());
    DrawFrame(mode, window, ON_CARD);
}

// A damaged, foreign or enormous log gives the even drill of the seed and a screen that plays.
TEST_F(PracticeModeTest, LogsItCannotUseGiveAnEvenDrill)
{
    std::array<double, CARD_COUNT> even;
    even.fill(1.0);
    const std::string enormous = "kutermik-training-log;1\n" + std::string(4'000'000, ';') + "\n";
    for (const std::string& text : {std::string("\x01\xff garbage;;;\n\n"),
                                    std::string("kutermik-training-log;9\n2026-12-17 05:03:09;1;2;3\n"), enormous})
    {
        {
            std::ofstream file(folder.LogPath(), std::ios::binary);
            file << text;
        }
        clock.Advance(1);
        mode.Activate(&window);
        EXPECT_EQ(mode.GetDeal(), DrillDeal(even, static_cast<std::uint32_t>(clock.Now())));
        Key(DIGITS[0]);
        EXPECT_EQ(mode.GetAnswers().size(), 1u);
        DrawFrame(mode, window, ON_CARD);
        mode.Deactivate();
    }
}

TEST_F(PracticeModeTest, AFinishedDrillIsLoggedAsPracticeAndCountsInTheNextDeal)
{
    clock.Advance(0x5'0000'0000); // the drill's seed is the tick count's low 32 bits
    const auto seed = static_cast<std::uint32_t>(clock.Now());
    mode.Activate(&window);
    const std::vector<std::uint32_t> deal = mode.GetDeal();
    // The first card is left for a minute, which counts as the longest time a drill counts.
    clock.Advance(60000);
    for (std::uint32_t k = 0; k + 1 < DRILL_CARDS; ++k)
    {
        clock.Advance(1000);
        Key(DIGITS[Index(CARD_ANSWERS[deal[k]])]);
        Key(sf::Keyboard::Space);
        EXPECT_FALSE(folder.LogText().has_value()) << "logged before its end, at card " << k;
    }
    // Logged at its last answer, before the summary is asked for, so leaving then loses nothing.
    Key(DIGITS[Index(WrongFor(deal.back()))]);
    const std::vector<GameRecord> logged = LoadTrainingLog(folder.Data());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].kind, GameKind::Practice);
    EXPECT_EQ(logged[0].seed, seed);
    EXPECT_EQ(logged[0].score, 0u);
    EXPECT_EQ(logged[0].cards, mode.GetAnswers());
    EXPECT_EQ(logged[0].cards[0].milliseconds, DRILL_LONGEST_COUNTED);
    EXPECT_EQ(logged[0].cards.back().wrong, std::vector<O>{WrongFor(deal.back())});
    EXPECT_EQ(folder.LogText()->substr(0, 24), "kutermik-training-log;3\n");

    // The next drill is dealt from the log with this one in it.
    Key(sf::Keyboard::Space);
    ASSERT_EQ(mode.GetPosition(), DRILL_CARDS);
    clock.Advance(5);
    Key(sf::Keyboard::Space);
    EXPECT_EQ(mode.GetDeal(), DrillDeal(DrillWeights(logged), static_cast<std::uint32_t>(clock.Now())));
    PlayWholeDrill();
    EXPECT_EQ(LoadTrainingLog(folder.Data()).size(), 2u);
}

// A log the drill cannot add to is never shortened: it stays as it was, or is set aside whole, and a drill
// that could not be logged waits for the next one that can; no content of the file holds the drills back.
TEST_F(PracticeModeTest, ALogThatCannotTakeADrillIsNeverShortenedAndTheDrillWaits)
{
    GameRecord scored;
    for (std::uint32_t card = 0; card < 25; ++card)
        scored.cards.push_back({card, CARD_ANSWERS[card], CardClause(static_cast<int>(card)), 5000, {}});
    const std::string ours = FormatTrainingLog({scored});
    const std::string foreign = "kutermik-training-log;9\n2026-12-17 05:03:09;1;2;3\n";
    const std::string damaged = ours + "not a game\n";

    // Read-only: unchanged; writable again, the waiting drill is logged with the next one.
    {
        std::ofstream(folder.LogPath(), std::ios::binary) << ours;
    }
    std::filesystem::permissions(folder.LogPath(), std::filesystem::perms::owner_read);
    mode.Activate(&window);
    const std::vector<CardAnswer> first = PlayWholeDrill();
    EXPECT_EQ(FileText(folder.LogPath()), ours);
    std::filesystem::permissions(folder.LogPath(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    Key(sf::Keyboard::Space);
    const std::vector<CardAnswer> second = PlayWholeDrill();
    std::vector<GameRecord> logged = LoadTrainingLog(folder.Data());
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0], scored);
    EXPECT_EQ(logged[1].cards, first);
    EXPECT_EQ(logged[2].cards, second);
    mode.Deactivate();

    // Another version's log: set aside whole, and a new log begins with the drill.
    {
        std::ofstream(folder.LogPath(), std::ios::binary) << foreign;
    }
    mode.Activate(&window);
    const std::vector<CardAnswer> third = PlayWholeDrill();
    EXPECT_EQ(FileText(folder.Folder() / "KTtraining-old-1.csv"), foreign);
    logged = LoadTrainingLog(folder.Data());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].cards, third);
    mode.Deactivate();

    // A line it cannot read: the old log set aside whole, the new one with its games and the drill.
    {
        std::ofstream(folder.LogPath(), std::ios::binary) << damaged;
    }
    mode.Activate(&window);
    PlayWholeDrill();
    EXPECT_EQ(FileText(folder.Folder() / "KTtraining-old-2.csv"), damaged);
    logged = LoadTrainingLog(folder.Data());
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0], scored);
    EXPECT_EQ(logged[1].kind, GameKind::Practice);
}
}
