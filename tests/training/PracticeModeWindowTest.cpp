// The practice screen in a real window: whole drills answered by keys and by clicks, the keys in the order the
// tokens are read, the marks, the explanations and the times against the usual, the summary that leaves only by
// its own button or key, the question before answers are thrown away, and the logs it must shrug off.

#include "training/Drill.hpp"
#include "cards/Explanation.hpp"
#include "training/PracticeMode.hpp"
#include "support/Places.hpp"
#include "support/ScriptedBoxes.hpp"
#include "support/ScriptedNameDialog.hpp"
#include "support/TestClock.hpp"
#include "support/TestDataFolder.hpp"
#include "support/WindowSupport.hpp"
#include "support/TestServices.hpp"
#include "ui/Look.hpp"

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
    static std::u16string Scope(const CPracticeMode& mode) { return Plain(mode.m_txtScope); }
    static std::u16string Time(const CPracticeMode& mode) { return Plain(mode.m_txtTime); }
    static std::vector<std::u16string> Summary(const CPracticeMode& mode)
    {
        std::vector<std::u16string> texts;
        for (const sf::Text& text : mode.m_txtSummary)
            texts.push_back(Plain(text));
        return texts;
    }
    static std::size_t ImprovedCards(const CPracticeMode& mode) { return mode.m_sprImproved.size(); }
    // The number drawn on each token, by object code - 1, and where it is drawn.
    static std::vector<std::pair<std::u16string, sf::Vector2f>> KeyNumbers(const CPracticeMode& mode)
    {
        std::vector<std::pair<std::u16string, sf::Vector2f>> numbers;
        for (const sf::Text& text : mode.m_txtKeys)
            numbers.emplace_back(Plain(text), text.getPosition());
        return numbers;
    }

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

// Token centres by object code - 1, and places of the buttons, as the player sees them.
const sf::Vector2i TOKEN_CENTRES[] = {Centre(PRACTICE_TOKENS[0]), Centre(PRACTICE_TOKENS[1]),
                                      Centre(PRACTICE_TOKENS[2]), Centre(PRACTICE_TOKENS[3]),
                                      Centre(PRACTICE_TOKENS[4])};
// The tokens read left to right along the upper row (mouse, book), then the lower (armchair, ghost, bottle):
// the key of each, by object code - 1.
const int KEY_NUMBERS[] = {4, 1, 3, 5, 2};
const sf::Keyboard::Key DIGITS[] = {sf::Keyboard::Num1, sf::Keyboard::Num2, sf::Keyboard::Num3, sf::Keyboard::Num4,
                                    sf::Keyboard::Num5};
const sf::Keyboard::Key KEYPAD[] = {sf::Keyboard::Numpad1, sf::Keyboard::Numpad2, sf::Keyboard::Numpad3,
                                    sf::Keyboard::Numpad4, sf::Keyboard::Numpad5};
const sf::Vector2i ON_BACK = Centre(Layout::PRACTICE_BACK);
const sf::Vector2i ON_TOGGLE = Centre(Layout::PRACTICE_TOGGLE);
const sf::Vector2i ON_SCOPE = Centre(Layout::PRACTICE_SCOPE);
const sf::Vector2i ON_CARD = CardCentre();

std::size_t Index(O code)
{
    return static_cast<std::size_t>(code) - 1;
}

// The key that answers with this object: its digit, or its keypad key.
sf::Keyboard::Key KeyOf(O code, bool keypad = false)
{
    return (keypad ? KEYPAD : DIGITS)[KEY_NUMBERS[Index(code)] - 1];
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

    // Answers every card of the drill on show rightly by key, a second after it shows, and moves on to the
    // summary; the answers given.
    std::vector<CardAnswer> PlayWholeDrill()
    {
        while (!mode.ShowsSummary())
        {
            clock.Advance(1000);
            Key(KeyOf(CARD_ANSWERS[*mode.GetCard()]));
            Key(sf::Keyboard::Space);
        }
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
    const CTestServices services{folder, clock, boxes, nameDialog};
    CPracticeMode mode{services};
    sf::RenderWindow window{sf::VideoMode(200, 150), "start"};
};

// Every fourth card is first answered wrongly; the keypad answers the odd cards, the digits the even ones. A
// missed card comes back four cards later, so a drill of 25 answers shows fewer than 25 cards.
TEST_F(PracticeModeTest, AWholeDrillByKeysExplainsEveryAnswerAndEndsInItsSummary)
{
    mode.Activate(&window);
    ASSERT_EQ(window.getSize(), sf::Vector2u(900, 800));
    EXPECT_EQ(mode.GetCode(), MODE_PRACTICE);
    ASSERT_TRUE(mode.ExplainsEveryAnswer());

    // The numbers on the tokens are the keys, in the order the tokens are read.
    const auto numbers = CPracticeModeProbe::KeyNumbers(mode);
    for (std::size_t i = 0; i < numbers.size(); ++i)
    {
        EXPECT_EQ(numbers[i].first, std::u16string(1, static_cast<char16_t>(u'0' + KEY_NUMBERS[i])));
        EXPECT_LT(std::abs(numbers[i].second.x - (TOKEN_CENTRES[i].x - 70.f)), 20.f);
        EXPECT_LT(std::abs(numbers[i].second.y - (TOKEN_CENTRES[i].y - 70.f)), 20.f);
    }

    for (std::uint32_t k = 0; k < DRILL_CARDS; ++k)
    {
        const std::uint32_t card = *mode.GetCard();
        SCOPED_TRACE(testing::Message() << "answer " << k << " (card " << card << ")");
        ASSERT_EQ(mode.GetPosition(), k);
        const bool wrong = k % 4 == 0;
        const O chosen = wrong ? WrongFor(card) : CARD_ANSWERS[card];
        clock.Advance(1000 + 100 * k);
        // Keys that answer nothing leave the card as it is.
        EXPECT_EQ(Key(sf::Keyboard::Num6), MODE_PRACTICE);
        EXPECT_EQ(Key(sf::Keyboard::Space), MODE_PRACTICE);
        ASSERT_EQ(mode.GetAnswers().size(), k);
        EXPECT_EQ(Key(KeyOf(chosen, k % 2 == 1)), MODE_PRACTICE);
        ASSERT_EQ(mode.GetAnswers().size(), k + 1);
        const CardAnswer& answer = mode.GetAnswers().back();
        EXPECT_EQ(answer.card, card);
        EXPECT_EQ(answer.milliseconds, 1000 + 100 * k);
        EXPECT_EQ(answer.input, AnswerInput::Key);
        EXPECT_EQ(answer.wrong, wrong ? std::vector<O>{chosen} : std::vector<O>{});
        const int shown = static_cast<int>(card);
        EXPECT_EQ(CPracticeModeProbe::Explanation(mode),
                  wrong ? u"Неверно. " + ExplainWrongToken(shown, chosen, ColourWording::Plain)
                        : u"Верно! " + ExplainCard(shown, ColourWording::Plain));
        // A right answer's time, beside the usual once there is one; a wrong one has no time.
        const std::u16string time = CPracticeModeProbe::Time(mode);
        if (wrong)
            EXPECT_EQ(time, u"");
        else
            EXPECT_EQ(time.rfind(TenthsText(1000 + 100 * k) + u" с", 0), 0u) << time.size();
        // A second key does not answer again: the card waits for the player to move on.
        EXPECT_EQ(Key(KeyOf(chosen)), MODE_PRACTICE);
        EXPECT_EQ(mode.GetAnswers().size(), k + 1);
        EXPECT_EQ(mode.GetCard(), card);
        DrawFrame(mode, window, {450, 790});
        EXPECT_EQ(Key(k % 3 == 0 ? sf::Keyboard::Enter : sf::Keyboard::Space), MODE_PRACTICE);
    }
    // Missed, a card comes back four cards later (and is missed again there).
    const std::vector<CardAnswer> answers = mode.GetAnswers();
    for (std::uint32_t k = 0; k + DRILL_REPEAT_GAP < DRILL_CARDS; k += 4)
        EXPECT_EQ(answers[k + DRILL_REPEAT_GAP].card, answers[k].card) << "answer " << k;
    ASSERT_TRUE(mode.ShowsSummary());
    EXPECT_EQ(CPracticeModeProbe::Toggle(mode), u"Новая тренировка — Enter");
    DrawFrame(mode, window, {450, 790});

    // For a moment the summary takes no input; then a click on it, Space or → do nothing, and Enter or the
    // button under it deals a new drill.
    EXPECT_EQ(Key(sf::Keyboard::Enter), MODE_PRACTICE);
    EXPECT_EQ(Key(sf::Keyboard::Escape), MODE_PRACTICE);
    EXPECT_TRUE(mode.ShowsSummary());
    clock.Advance(1000);
    for (const sf::Keyboard::Key key : {sf::Keyboard::Space, sf::Keyboard::Right, sf::Keyboard::Num1})
        EXPECT_EQ(Key(key), MODE_PRACTICE);
    EXPECT_EQ(ClickAt(ON_CARD), MODE_PRACTICE);
    EXPECT_EQ(ClickAt(TOKEN_CENTRES[0]), MODE_PRACTICE);
    EXPECT_TRUE(mode.ShowsSummary());
    EXPECT_EQ(Key(sf::Keyboard::Enter), MODE_PRACTICE);
    EXPECT_FALSE(mode.ShowsSummary());
    EXPECT_EQ(mode.GetPosition(), 0u);
    EXPECT_TRUE(mode.GetAnswers().empty());
    // Nothing answered yet: Esc leaves at once.
    EXPECT_EQ(Key(sf::Keyboard::Escape), MODE_PROGRESS);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(PracticeModeTest, AWholeDrillByClicksMarksTheTokensAndExplainsOnlyMistakesAsTheSettingsKeep)
{
    mode.Activate(&window);
    EXPECT_EQ(ClickAt(ON_TOGGLE), MODE_PRACTICE);
    EXPECT_FALSE(mode.ExplainsEveryAnswer());
    EXPECT_EQ(CPracticeModeProbe::Toggle(mode), u"Объяснять: только ошибки");
    EXPECT_NE(folder.SettingsFile().Get().explain, ExplainedAnswers::All);

    std::uint32_t k = 0;
    while (!mode.ShowsSummary())
    {
        const std::uint32_t card = *mode.GetCard();
        SCOPED_TRACE(testing::Message() << "answer " << k << " (card " << card << ")");
        const bool wrong = k % 5 == 2;
        const O right = CARD_ANSWERS[card];
        const O chosen = wrong ? WrongFor(card) : right;
        // A click beside the tokens answers nothing.
        EXPECT_EQ(ClickAt(ON_CARD), MODE_PRACTICE);
        ASSERT_EQ(mode.GetAnswers().size(), k);
        clock.Advance(900);
        EXPECT_EQ(ClickAt(TOKEN_CENTRES[Index(chosen)]), MODE_PRACTICE);
        ASSERT_EQ(mode.GetAnswers().size(), k + 1);
        EXPECT_EQ(mode.GetAnswers().back().wrong.size(), wrong ? 1u : 0u);
        EXPECT_EQ(mode.GetAnswers().back().input, AnswerInput::Click);
        const std::u16string why = ExplainCard(static_cast<int>(card), ColourWording::Plain);
        EXPECT_EQ(CPracticeModeProbe::Explanation(mode),
                  wrong ? u"Неверно. " + ExplainWrongToken(static_cast<int>(card), chosen, ColourWording::Plain)
                        : u"Верно!");

        // The right token framed in green, the wrong one in red, each just inside its rectangle's left edge.
        const sf::Image frame = DrawFrame(mode, window, ON_CARD);
        const sf::Vector2i rightCentre = TOKEN_CENTRES[Index(right)];
        EXPECT_EQ(frame.getPixel(rightCentre.x - 67, rightCentre.y), RIGHT);
        if (wrong)
        {
            const sf::Vector2i wrongCentre = TOKEN_CENTRES[Index(chosen)];
            EXPECT_EQ(frame.getPixel(wrongCentre.x - 67, wrongCentre.y), WRONG);
        }
        // Asked for every explanation now, the right answer is explained too.
        if (k == 10 && !wrong)
        {
            EXPECT_EQ(ClickAt(ON_TOGGLE), MODE_PRACTICE);
            EXPECT_EQ(CPracticeModeProbe::Explanation(mode), u"Верно! " + why);
            EXPECT_EQ(ClickAt(ON_TOGGLE), MODE_PRACTICE);
        }
        // Any click but on the buttons moves on, a token's too.
        EXPECT_EQ(ClickAt(k % 2 ? ON_CARD : TOKEN_CENTRES[0]), MODE_PRACTICE);
        ++k;
    }
    EXPECT_EQ(k, DRILL_CARDS);
    clock.Advance(1000);
    EXPECT_EQ(ClickAt(ON_BACK), MODE_PROGRESS);

    // The choice is the settings file's: the next visit, and the next run, explain only mistakes.
    mode.Deactivate();
    CSettingsFile reread(folder.Data());
    EXPECT_EQ(reread.Get().explain, ExplainedAnswers::Mistakes);
    mode.Activate(&window);
    EXPECT_FALSE(mode.ExplainsEveryAnswer());
}

// Leaving with answers given asks first: Cancel keeps the drill, and the time the question was up is not the
// card's; OK leaves, and nothing of the drill is logged.
TEST_F(PracticeModeTest, LeavingADrillUnderWayAsksBeforeItsAnswersAreThrownAway)
{
    mode.Activate(&window);
    for (int k = 0; k < 3; ++k)
    {
        clock.Advance(800);
        Key(KeyOf(CARD_ANSWERS[*mode.GetCard()]));
        Key(sf::Keyboard::Space);
    }
    clock.Advance(500);
    boxes.answers = {false, false, false, true};
    boxes.whileOpen = [&](const ShownBox&) { clock.Advance(20000); };
    EXPECT_EQ(Key(sf::Keyboard::Escape), MODE_PRACTICE);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, u"Выйти из тренировки?\nОтветы на 3 карты не сохранятся.");
    EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Question);
    EXPECT_EQ(ClickAt(ON_BACK), MODE_PRACTICE);
    clock.Advance(700);
    Key(KeyOf(CARD_ANSWERS[*mode.GetCard()]));
    ASSERT_EQ(mode.GetAnswers().size(), 4u);
    EXPECT_EQ(mode.GetAnswers().back().milliseconds, 1200u);
    // Asked over an answered card, the question's time is no part of the next card's.
    EXPECT_EQ(Key(sf::Keyboard::Escape), MODE_PRACTICE);
    Key(sf::Keyboard::Space);
    clock.Advance(900);
    Key(KeyOf(CARD_ANSWERS[*mode.GetCard()]));
    EXPECT_EQ(mode.GetAnswers().back().milliseconds, 900u);
    Key(sf::Keyboard::Space);
    EXPECT_EQ(Key(sf::Keyboard::Escape), MODE_PROGRESS);
    EXPECT_EQ(boxes.boxes.size(), 4u);
    EXPECT_EQ(boxes.boxes[3].text, u"Выйти из тренировки?\nОтветы на 5 карт не сохранятся.");
    EXPECT_FALSE(folder.LogText().has_value());
}

// Against twenty scored games at 3 s a card, a drill answered by clicks in 1.5 s a card is quicker by far: the
// summary says so with its range, the rows set the same cards' times side by side, and the cards that gained
// are shown. Answered by keys, the same drill has nothing to be compared with.
TEST_F(PracticeModeTest, TheSummaryComparesTheSameCardsWithTheSameInput)
{
    GameRecord game;
    for (std::uint32_t card = 0; card < 25; ++card)
        game.cards.push_back({card, CARD_ANSWERS[card], CardClause(static_cast<int>(card)), 3000, {}});
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(folder.Log().Add(game));

    mode.Activate(&window);
    while (!mode.ShowsSummary())
    {
        clock.Advance(1500);
        ClickAt(TOKEN_CENTRES[Index(CARD_ANSWERS[*mode.GetCard()])]);
        ClickAt(ON_CARD);
    }
    EXPECT_EQ(CPracticeModeProbe::ImprovedCards(mode), IMPROVED_CARDS_SHOWN);
    std::vector<std::u16string> summary = CPracticeModeProbe::Summary(mode);
    EXPECT_NE(std::find(summary.begin(), summary.end(), u"3,0 → 1,5"), summary.end());
    EXPECT_NE(std::find_if(summary.begin(), summary.end(),
                           [](const std::u16string& text) { return text.rfind(u"Быстрее обычного на 50 % (от ", 0) == 0; }),
              summary.end());
    // The clauses' rows: the same cards' times now and as usual, no misses.
    EXPECT_NE(std::find(summary.begin(), summary.end(), u"в своём цвете"), summary.end());
    EXPECT_GE(std::count(summary.begin(), summary.end(), u"1,5"), 2);
    EXPECT_GE(std::count(summary.begin(), summary.end(), u"3,0"), 2);
    DrawFrame(mode, window, ON_CARD);

    clock.Advance(1000);
    Key(sf::Keyboard::Enter);
    PlayWholeDrill();
    summary = CPracticeModeProbe::Summary(mode);
    EXPECT_EQ(CPracticeModeProbe::ImprovedCards(mode), 0u);
    EXPECT_NE(std::find(summary.begin(), summary.end(),
                        u"Сравнивать пока не с чем: ни на одну из этих карт нет трёх прежних верных ответов тем же "
                        u"способом."),
              summary.end());
}

// The scope's button switches between the drills aimed at the game and the whole deck; a drill not yet begun is
// dealt again at once.
TEST_F(PracticeModeTest, TheWholeDeckIsOneClickAway)
{
    mode.Activate(&window);
    EXPECT_EQ(mode.GetScope(), DrillScope::GameCards);
    EXPECT_EQ(CPracticeModeProbe::Scope(mode), u"Карты: 20 из игры и 5 других");
    EXPECT_EQ(ClickAt(ON_SCOPE), MODE_PRACTICE);
    EXPECT_EQ(mode.GetScope(), DrillScope::WholeDeck);
    EXPECT_EQ(CPracticeModeProbe::Scope(mode), u"Карты: все 60");
    std::set<std::uint32_t> cards;
    while (!mode.ShowsSummary())
    {
        cards.insert(*mode.GetCard());
        clock.Advance(1000);
        Key(KeyOf(CARD_ANSWERS[*mode.GetCard()]));
        Key(sf::Keyboard::Space);
    }
    EXPECT_GT(std::count_if(cards.begin(), cards.end(), [](std::uint32_t card) { return card >= 25; }), 5);
}

// A damaged, foreign or enormous log gives a drill of the seed and a screen that plays.
TEST_F(PracticeModeTest, LogsItCannotUseStillGiveADrill)
{
    const std::string enormous = "kutermik-training-log;1\n" + std::string(4'000'000, ';') + "\n";
    for (const std::string& text : {std::string("\x01\xff garbage;;;\n\n"),
                                    std::string("kutermik-training-log;9\n2026-12-17 05:03:09;1;2;3\n"), enormous})
    {
        {
            std::ofstream file(folder.LogPath(), std::ios::binary);
            file << text;
        }
        // A run of the program that reads this log: a keeper, a screen and a window of its own.
        CTrainingLog log(folder.Data());
        const CTestServices fresh{folder, log, clock, boxes, nameDialog};
        CPracticeMode practice(fresh);
        sf::RenderWindow own(sf::VideoMode(200, 150), "start");
        clock.Advance(1);
        practice.Activate(&own);
        ASSERT_TRUE(practice.GetCard());
        const sf::Event key = KeyPressed(sf::Keyboard::Num1);
        practice.HandleEvent(&key, &own);
        EXPECT_EQ(practice.GetAnswers().size(), 1u);
        DrawFrame(practice, own, ON_CARD);
        practice.Deactivate();
    }
}

TEST_F(PracticeModeTest, AFinishedDrillIsLoggedAsPracticeAndCountsInTheNextDeal)
{
    clock.Advance(0x5'0000'0000); // the drill's seed is the tick count's low 32 bits
    const auto seed = static_cast<std::uint32_t>(clock.Now());
    mode.Activate(&window);
    // The first card is left for a minute, which counts as the longest time a drill counts.
    clock.Advance(60000);
    for (std::uint32_t k = 0; k + 1 < DRILL_CARDS; ++k)
    {
        clock.Advance(1000);
        Key(KeyOf(CARD_ANSWERS[*mode.GetCard()]));
        Key(sf::Keyboard::Space);
        EXPECT_FALSE(folder.LogText().has_value()) << "logged before its end, at card " << k;
    }
    // Logged at its last answer, before the summary is asked for, so leaving then loses nothing.
    const std::uint32_t last = *mode.GetCard();
    Key(KeyOf(WrongFor(last)));
    const std::vector<GameRecord> logged = LoadTrainingLog(folder.Data());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].kind, GameKind::Practice);
    EXPECT_EQ(logged[0].seed, seed);
    EXPECT_EQ(logged[0].score, 0u);
    EXPECT_EQ(logged[0].cards, mode.GetAnswers());
    EXPECT_EQ(logged[0].cards[0].milliseconds, DRILL_LONGEST_COUNTED);
    EXPECT_EQ(logged[0].cards.back().wrong, std::vector<O>{WrongFor(last)});
    EXPECT_EQ(folder.LogText()->substr(0, 24), "kutermik-training-log;3\n");

    // The next drill is dealt from the log with this one in it.
    Key(sf::Keyboard::Space);
    ASSERT_TRUE(mode.ShowsSummary());
    clock.Advance(PRACTICE_SUMMARY_PAUSE_MS);
    Key(sf::Keyboard::Enter);
    EXPECT_EQ(mode.GetCard(), NextDrill(logged, static_cast<std::uint32_t>(clock.Now()), DrillScope::GameCards).Card());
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
    clock.Advance(PRACTICE_SUMMARY_PAUSE_MS);
    Key(sf::Keyboard::Enter);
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
