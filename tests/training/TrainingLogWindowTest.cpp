// What the game screen writes to the training log as a game is played.

#include "game/GameScreenFixture.hpp"
#include "training/TrainingLog.hpp"
#include "game/Scoring.hpp"
#include "records/RecordsTable.hpp"

#include <filesystem>

namespace
{
const sf::Vector2i ON_MENU_BUTTON = Centre(Layout::GAME_MENU);
const sf::Vector2i ON_PAUSE_BUTTON = Centre(Layout::GAME_PAUSE);

class TrainingLogGameTest : public GameScreenTest
{
protected:
    // Plays the deal of this seed to its end: card k is answered after 100 × k ms, and every eighth card
    // only after a click on each wrong token in turn. Answers what the last click answered.
    int PlayWholeGame(std::uint32_t seed)
    {
        Start(seed);
        int result = MODE_GAME;
        for (std::uint32_t k = 0; k < CARDS_PER_GAME; ++k)
        {
            clock.Advance(100 * k);
            if (k % 8 == 0)
            {
                for (const TokenArea& token : TOKEN_AREAS)
                {
                    if (token.code != AnswerOnShow())
                        ClickToken(token.code);
                }
            }
            result = ClickToken(AnswerOnShow());
        }
        return result;
    }
};

TEST_F(TrainingLogGameTest, ACompletedGameIsLoggedCardByCardBeforeTheGameOverBoxes)
{
    std::optional<std::string> logAtFirstBox;
    boxes.whileOpen = [&](const ShownBox&) {
        if (!logAtFirstBox)
            logAtFirstBox = folder.LogText();
    };
    nameDialog.steps = {{true, u"Маша"}};

    EXPECT_EQ(PlayWholeGame(4242), MODE_RECORDS);

    const std::vector<GameRecord> log = LoadTrainingLog(folder.Data());
    ASSERT_EQ(log.size(), 1u);
    const GameRecord& logged = log[0];
    EXPECT_EQ(logged.seed, 4242u);
    EXPECT_EQ(logged.score, game.GetScore());
    const std::vector<std::uint32_t> deal = DealFromSeed(4242);
    ASSERT_EQ(logged.cards.size(), CARDS_PER_GAME);
    for (std::uint32_t k = 0; k < CARDS_PER_GAME; ++k)
    {
        const CardAnswer& card = logged.cards[k];
        EXPECT_EQ(card.card, deal[k]) << k;
        EXPECT_EQ(card.answer, CARD_ANSWERS[deal[k]]) << k;
        EXPECT_EQ(card.clause, CardClause(static_cast<int>(deal[k]))) << k;
        EXPECT_EQ(card.milliseconds, 100 * k) << k;
        std::vector<ObjectCode> wrong;
        for (const TokenArea& token : TOKEN_AREAS)
        {
            if (k % 8 == 0 && token.code != card.answer)
                wrong.push_back(token.code);
        }
        EXPECT_EQ(card.wrong, wrong) << k;
    }
    // The line is on disk before the first box of the game-over sequence, which stays as it was.
    EXPECT_EQ(logAtFirstBox, folder.LogText());
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"Игра окончена."});
    RecordsTable stored;
    LoadRecords(folder.Data(), stored);
    EXPECT_EQ(stored, (RecordsTable{{logged.score / 1000, u"Маша"}}));
}

TEST_F(TrainingLogGameTest, TimeUnderABoxCountsForTheScoreButIsLeftOutOfTheLoggedTime)
{
    // Card 0 waits under the pause box, card 1 under the question before leaving, answered No; both boxes
    // are open for a while between two stretches of the card on show.
    struct Box
    {
        sf::Vector2i button;
        std::uint64_t open;
    };
    const Box boxesOverCards[] = {{ON_PAUSE_BUTTON, 30000}, {ON_MENU_BUTTON, 7000}};
    std::uint64_t openFor = 0;
    boxes.whileOpen = [&](const ShownBox&) { clock.Advance(openFor); };
    Start(77);
    std::uint32_t expectedScore = 0;
    for (const Box& box : boxesOverCards)
    {
        clock.Advance(300);
        openFor = box.open;
        boxes.answers = {false};
        EXPECT_EQ(ClickAt(box.button), MODE_GAME);
        openFor = 0;
        clock.Advance(200);
        ClickToken(AnswerOnShow());
        expectedScore += AwardFor(box.open + 500);
    }
    EXPECT_EQ(game.GetScore(), expectedScore);
    nameDialog.steps = {{false, u""}};
    while (game.GetCurrentCard() + 1 < CARDS_PER_GAME || folder.LogText() == std::nullopt)
        ClickToken(AnswerOnShow());

    const std::vector<GameRecord> log = LoadTrainingLog(folder.Data());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].cards[0].milliseconds, 500u);
    EXPECT_EQ(log[0].cards[1].milliseconds, 500u);
    for (const CardAnswer& card : log[0].cards)
        EXPECT_EQ(card.input, AnswerInput::Click);
}

TEST_F(TrainingLogGameTest, AGameLeftForTheMenuIsNotLogged)
{
    Start();
    for (int k = 0; k < 24; ++k)
        ClickToken(AnswerOnShow());
    boxes.answers = {true};

    EXPECT_EQ(ClickAt(ON_MENU_BUTTON), MODE_MENU);
    EXPECT_EQ(folder.LogText(), std::nullopt);
}

TEST_F(TrainingLogGameTest, ALogThatCannotBeWrittenCostsNothingButItsLine)
{
    // Root may write anywhere, so a folder in the log's place is what refuses the file here.
    std::filesystem::create_directory(folder.LogPath());
    folder.StoreRecords({{120, u"Аня"}});
    nameDialog.steps = {{true, u"Маша"}};

    EXPECT_EQ(PlayWholeGame(4242), MODE_RECORDS);
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"Игра окончена."});
    RecordsTable stored;
    LoadRecords(folder.Data(), stored);
    EXPECT_EQ(stored, (RecordsTable{{120, u"Аня"}, {game.GetScore() / 1000, u"Маша"}}));
    EXPECT_TRUE(std::filesystem::is_directory(folder.LogPath()));
}

TEST_F(TrainingLogGameTest, AGameThatCouldNotBeLoggedGoesInWithTheNextGameThatCan)
{
    std::filesystem::create_directory(folder.LogPath());
    nameDialog.steps = {{false, u""}, {false, u""}, {false, u""}, {false, u""}};
    // Each game is left for the next screen as the main loop leaves it.
    const auto playToTheEnd = [&](std::uint32_t seed) {
        PlayWholeGame(seed);
        const std::uint32_t score = game.GetScore();
        game.Deactivate();
        return score;
    };
    const std::uint32_t firstScore = playToTheEnd(4242);
    playToTheEnd(4243);
    EXPECT_TRUE(std::filesystem::is_directory(folder.LogPath()));

    // The folder in the log's place is gone: the next game writes both lines, then only its own.
    std::filesystem::remove(folder.LogPath());
    playToTheEnd(4244);
    playToTheEnd(4245);
    const std::vector<GameRecord> log = LoadTrainingLog(folder.Data());
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].seed, 4242u);
    EXPECT_EQ(log[0].score, firstScore);
    EXPECT_EQ(log[1].seed, 4243u);
    EXPECT_EQ(log[2].seed, 4244u);
    EXPECT_EQ(log[3].seed, 4245u);
}
}
