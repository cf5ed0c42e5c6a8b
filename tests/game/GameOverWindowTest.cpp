#include "game/GameScreenFixture.hpp"
#include "records/RecordsTable.hpp"

#include <filesystem>
#include <algorithm>

namespace
{
const char16_t GAME_OVER[] = u"Игра окончена.";
const char16_t LOW_SCORE[] = u"Ну как же Вы так плохо играете?! Что ж так мало очков?!";
const char16_t NOT_IN_TABLE[] = u"К сожалению, Вы не попали в таблицу рекордов.\nНадо лучше играть!";
const char16_t STORE_FAILED[] = u"Ошибка сохранения рекорда.";

// Ten stored records, the tenth with 140 points: only a better score enters.
RecordsTable FullTable()
{
    RecordsTable table;
    for (std::uint32_t i = 0; i < 10; ++i)
        table.push_back({149 - i, u"Рекордсмен"});
    return table;
}

class GameOverTest : public GameScreenTest
{
protected:
    // Plays all twenty-five cards right, taking as long over them as makes the final score
    // exactly this many thousandths; answers what the last click answered.
    int PlayTo(std::uint32_t thousandths)
    {
        Start();
        std::uint32_t slowness = 25 * 6000 - thousandths;
        // The last card stays the card on show behind every box of the sequence; a test's own look under the
        // boxes runs as well.
        std::vector<std::uint32_t> cardsUnderBoxes;
        const auto testsOwn = boxes.whileOpen;
        boxes.whileOpen = [&](const ShownBox& box) {
            cardsUnderBoxes.push_back(game.GetCurrentCard());
            if (testsOwn)
                testsOwn(box);
        };
        int result = MODE_GAME;
        for (std::uint32_t card = 0; card < CARDS_PER_GAME; ++card)
        {
            const std::uint32_t elapsed = std::min<std::uint32_t>(slowness, 4999);
            slowness -= elapsed;
            clock.Advance(elapsed);
            result = ClickToken(AnswerOnShow());
        }
        boxes.whileOpen = testsOwn;
        EXPECT_EQ(game.GetScore(), thousandths);
        EXPECT_EQ(game.GetCurrentCard(), 24u);
        EXPECT_FALSE(cardsUnderBoxes.empty());
        EXPECT_EQ(cardsUnderBoxes, std::vector<std::uint32_t>(cardsUnderBoxes.size(), 24u));
        return result;
    }

    RecordsTable Stored() const
    {
        RecordsTable table;
        LoadRecords(folder.Data(), table);
        return table;
    }
};

TEST_F(GameOverTest, AScoreUpToEightyPointsEarnsTheRemark)
{
    struct Case
    {
        std::uint32_t thousandths;
        std::vector<std::u16string> texts;
    };
    const Case cases[] = {
        {80999, {GAME_OVER, LOW_SCORE, NOT_IN_TABLE}},
        {81000, {GAME_OVER, NOT_IN_TABLE}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.thousandths);
        boxes.boxes.clear();
        folder.StoreRecords(FullTable());

        EXPECT_EQ(PlayTo(c.thousandths), MODE_RECORDS);
        EXPECT_EQ(Texts(), c.texts);
        for (const ShownBox& box : boxes.boxes)
        {
            EXPECT_EQ(box.caption, u"Кутерьмик");
            EXPECT_EQ(box.owner, window.getSystemHandle());
            EXPECT_EQ(box.kind, box.text == GAME_OVER ? BoxKind::Information : BoxKind::Warning);
        }
        EXPECT_EQ(nameDialog.runs, 0);
        EXPECT_EQ(Stored(), FullTable());
        game.Deactivate();
    }
}

TEST_F(GameOverTest, ALowScoreStillEntersAShortTableAndIsStoredUnderTheAcceptedName)
{
    folder.StoreRecords({{120, u"Аня"}, {30, u"Боря"}, {10, u"Вера"}});
    nameDialog.steps = {{true, u""}, {true, u"Маша"}};

    EXPECT_EQ(PlayTo(30000), MODE_RECORDS);
    // The game-over box, the remark, then the dialog, whose own refusal comes from the dialog.
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{GAME_OVER, LOW_SCORE, u"Пожалуйста, введите имя."}));
    EXPECT_EQ(nameDialog.runs, 1);
    EXPECT_EQ(nameDialog.owner, window.getSystemHandle());
    EXPECT_EQ(nameDialog.controls[IDC_SCORE_TEXT], u"Поздравляем! Ваш счёт: 30");
    // A tie ranks after the stored one.
    EXPECT_EQ(Stored(), (RecordsTable{{120, u"Аня"}, {30, u"Боря"}, {30, u"Маша"}, {10, u"Вера"}}));
}

TEST_F(GameOverTest, WithoutAFileTheFirstScoreIsStoredAndTheNameNormalised)
{
    nameDialog.steps = {{true, u"Q"}};

    EXPECT_EQ(PlayTo(150000), MODE_RECORDS);
    EXPECT_EQ(Texts(), std::vector<std::u16string>{GAME_OVER});
    EXPECT_EQ(nameDialog.controls[IDC_SCORE_TEXT], u"Поздравляем! Ваш счёт: 150");
    EXPECT_EQ(Stored(), (RecordsTable{{150, u"Игрок_Q"}}));
}

TEST_F(GameOverTest, ADismissedOrMissingDialogStoresNothingAndShowsNoBox)
{
    for (const bool creatable : {true, false})
    {
        SCOPED_TRACE(creatable);
        boxes.boxes.clear();
        nameDialog.creatable = creatable;
        nameDialog.steps = {{false, u"Петя"}};

        EXPECT_EQ(PlayTo(100000), MODE_RECORDS);
        EXPECT_EQ(Texts(), std::vector<std::u16string>{GAME_OVER});
        EXPECT_FALSE(std::filesystem::exists(folder.RecordsPath()));
        game.Deactivate();
    }
}

TEST_F(GameOverTest, ARecordThatCannotBeStoredIsReportedAndLeadsToTheMenu)
{
    folder.StoreRecords({{50, u"Аня"}});
    const auto before = folder.RecordsBytes();
    std::filesystem::permissions(folder.RecordsPath(), std::filesystem::perms::owner_read);
    nameDialog.steps = {{true, u"Маша"}};

    EXPECT_EQ(PlayTo(100000), MODE_MENU);
    ASSERT_EQ(Texts(), (std::vector<std::u16string>{GAME_OVER, STORE_FAILED}));
    EXPECT_EQ(boxes.boxes[1].caption, u"Ошибка 213");
    EXPECT_EQ(boxes.boxes[1].kind, BoxKind::Error);
    EXPECT_EQ(folder.RecordsBytes(), before);
}

// The screen stores through the file service it was handed: the log line first, the record after the dialog.
// When that service refuses, the record's failure is reported and the log's costs nothing but its line.
TEST_F(GameOverTest, TheLogAndTheRecordAreStoredThroughTheScreensFileService)
{
    nameDialog.steps = {{true, u"Маша"}};
    EXPECT_EQ(PlayTo(100000), MODE_RECORDS);
    EXPECT_EQ(files.replaced, (std::vector<std::filesystem::path>{folder.LogPath(), folder.RecordsPath()}));
    game.Deactivate();

    const auto recordsBefore = folder.RecordsBytes();
    const auto logBefore = folder.LogText();
    files.refusing = true;
    boxes.boxes.clear();
    nameDialog.steps = {{true, u"Саша"}};
    EXPECT_EQ(PlayTo(100000), MODE_MENU);
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{GAME_OVER, STORE_FAILED}));
    EXPECT_EQ(folder.RecordsBytes(), recordsBefore);
    EXPECT_EQ(folder.LogText(), logBefore);
}

// Every box of the sequence and the name dialog block the loop, so the window must already show the final score
// when the first of them comes: the frame drawn after the game over is the reference for the score's corner.
TEST_F(GameOverTest, TheFinalScoreIsOnScreenUnderEveryBoxAndTheDialog)
{
    const sf::IntRect scoreCorner(640, 685, 260, 115);
    const auto corner = [&] {
        const sf::Image whole = CaptureWindow(window);
        sf::Image part;
        part.create(scoreCorner.width, scoreCorner.height);
        part.copy(whole, 0, 0, scoreCorner);
        return part;
    };
    struct Case
    {
        const char* what;
        bool fullTable;
        std::uint32_t thousandths;
        std::size_t boxes;
        int dialogs;
    };
    const Case cases[] = {
        {"misses the table", true, 140999, 2, 0},
        {"misses the table with the remark", true, 60000, 3, 0},
        {"enters the table", false, 100000, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        boxes.boxes.clear();
        std::filesystem::remove(folder.RecordsPath());
        if (c.fullTable)
            folder.StoreRecords(FullTable());
        nameDialog.steps = {{true, u"Маша"}};
        nameDialog.runs = 0;
        std::vector<sf::Image> shown;
        boxes.whileOpen = [&](const ShownBox&) { shown.push_back(corner()); };
        nameDialog.whileOpen = [&] { shown.push_back(corner()); };

        PlayTo(c.thousandths);
        ASSERT_EQ(boxes.boxes.size(), c.boxes);
        ASSERT_EQ(nameDialog.runs, c.dialogs);
        DrawFrame();
        const sf::Image final = corner();
        ASSERT_EQ(shown.size(), c.boxes + static_cast<std::size_t>(c.dialogs));
        for (const sf::Image& under : shown)
        {
            const sf::Uint8* a = under.getPixelsPtr();
            EXPECT_TRUE(std::equal(a, a + 4 * scoreCorner.width * scoreCorner.height, final.getPixelsPtr()));
        }
        game.Deactivate();
    }
}

TEST_F(GameOverTest, AScoreThatDoesNotBeatTheTenthIsToldSo)
{
    folder.StoreRecords(FullTable());

    EXPECT_EQ(PlayTo(140999), MODE_RECORDS); // 140 points: equal to the tenth, not better
    EXPECT_EQ(Texts(), (std::vector<std::u16string>{GAME_OVER, NOT_IN_TABLE}));
    EXPECT_EQ(nameDialog.runs, 0);
    EXPECT_EQ(Stored(), FullTable());
}
}
