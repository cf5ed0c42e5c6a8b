#include "cards/Deal.hpp"
#include "training/TrainingLog.hpp"
#include "platform/FileStore.hpp"
#include "support/ForwardingReplacer.hpp"
#include "support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace
{
namespace fs = std::filesystem;
using O = ObjectCode;

// The objects as the log names them, in the order of their codes.
const char* const OBJECT_NAMES[] = {"ghost", "mouse", "armchair", "bottle", "book"};

ObjectCode ObjectNamedForTest(const std::string& name)
{
    for (int i = 0; i < 5; ++i)
    {
        if (name == OBJECT_NAMES[i])
            return static_cast<ObjectCode>(i + 1);
    }
    ADD_FAILURE() << "no object " << name;
    return O::Ghost;
}

// A whole game dealt from the seed; card k took 1000 + k ms, and the third card was answered after a click on
// each of two wrong tokens.
GameRecord DealtGame(std::uint32_t seed, std::uint32_t score)
{
    GameRecord game;
    game.when = {2026, 12, 17, 5, 3, 9};
    game.seed = seed;
    game.score = score;
    std::uint32_t k = 0;
    for (const std::uint32_t card : DealFromSeed(seed))
    {
        CardAnswer answer;
        answer.card = card;
        answer.answer = CARD_ANSWERS[card];
        answer.clause = CardClause(static_cast<int>(card));
        answer.milliseconds = 1000 + k;
        if (k == 2)
        {
            for (const O token : {O::Ghost, O::Mouse, O::Armchair, O::Bottle, O::Book})
            {
                if (token != answer.answer && answer.wrong.size() < 2)
                    answer.wrong.push_back(token);
            }
        }
        game.cards.push_back(answer);
        ++k;
    }
    return game;
}

std::string WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
    return text;
}

std::vector<GameRecord> Parsed(const std::string& text)
{
    std::vector<GameRecord> games;
    EXPECT_TRUE(ParseTrainingLog(text, games));
    return games;
}

// Replaces the fields from the given one on (0 is the date) up to the next separator with the text.
std::string WithField(const std::string& line, std::size_t field, const std::string& text)
{
    std::size_t from = 0;
    for (std::size_t f = 0; f < field; ++f)
        from = line.find(';', from) + 1;
    const std::size_t to = line.find(';', from);
    return line.substr(0, from) + text + (to == std::string::npos ? "" : line.substr(to));
}

// The same game as a practice drill, which has no score.
GameRecord AsDrill(GameRecord game)
{
    game.kind = GameKind::Practice;
    game.score = 0;
    return game;
}

// The line as the first version of the format wrote it: without the kind.
std::string FirstVersionLine(const std::string& line)
{
    const std::size_t kind = line.find(';');
    return line.substr(0, kind) + line.substr(line.find(';', kind + 1));
}

std::string WithoutLastFields(std::string line, int fields)
{
    for (int f = 0; f < fields; ++f)
        line.erase(line.rfind(';'));
    return line;
}

TEST(TrainingLogFormat, ALineHoldsTheGameThenFiveFieldsPerCardInPlayOrder)
{
    const GameRecord game = DealtGame(1000, 123456);
    const std::string line = FormatGameLine(game);
    const std::vector<std::uint32_t> deal = DealFromSeed(1000);

    std::string cards;
    for (std::uint32_t k = 0; k < CARDS_PER_GAME; ++k)
    {
        const CardAnswer& card = game.cards[k];
        std::string wrong;
        for (const O token : card.wrong)
            wrong += (wrong.empty() ? "" : " ") + std::string(OBJECT_NAMES[static_cast<int>(token) - 1]);
        cards += ";" + std::to_string(deal[k]) + ";" + OBJECT_NAMES[static_cast<int>(CARD_ANSWERS[deal[k]]) - 1] + ";"
                    + std::to_string(static_cast<int>(CardClause(static_cast<int>(deal[k])))) + ";"
                    + std::to_string(1000 + k) + ";" + wrong;
    }
    EXPECT_EQ(line, "2026-12-17 05:03:09;game;1000;123456" + cards);
    // A drill is marked as practice and has no score.
    EXPECT_EQ(FormatGameLine(AsDrill(game)), "2026-12-17 05:03:09;practice;1000;" + cards);
    EXPECT_EQ(std::string(TRAINING_LOG_HEADER), "kutermik-training-log;2");
    EXPECT_EQ(FormatTrainingLog({game}), std::string(TRAINING_LOG_HEADER) + "\n" + line + "\n");
}

TEST(TrainingLogFormat, GamesComeBackAsTheyWereWritten)
{
    GameRecord extremes = DealtGame(UINT32_MAX, 150000);
    extremes.when = {9999, 12, 31, 23, 59, 60};
    extremes.cards[0].milliseconds = 0;
    extremes.cards[24].milliseconds = UINT32_MAX;
    extremes.cards[24].wrong.clear();
    for (std::size_t i = 0; i < LOG_WRONG_KEPT; ++i)
        extremes.cards[24].wrong.push_back(extremes.cards[24].answer == O::Ghost ? O::Book : O::Ghost);
    GameRecord lowest = DealtGame(0, 0);
    lowest.when = {1970, 1, 1, 0, 0, 0};

    const std::vector<GameRecord> games = {DealtGame(1000, 95000), extremes, lowest, AsDrill(DealtGame(5, 0)),
                                           AsDrill(extremes)};
    EXPECT_EQ(Parsed(FormatTrainingLog(games)), games);
    // Lines a spreadsheet saved with CR LF read the same.
    std::string crlf;
    for (const char c : FormatTrainingLog(games))
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(Parsed(crlf), games);
}

TEST(TrainingLogFormat, AMalformedLineIsSkippedAndItsNeighboursKept)
{
    const GameRecord game = DealtGame(1000, 95000);
    const std::string line = FormatGameLine(game);
    const std::string drill = FormatGameLine(AsDrill(game));
    // Fields 4 to 8 are the first card's number, answer, clause, time and wrong tokens.
    const CardAnswer& first = game.cards[0];
    const std::string answer = OBJECT_NAMES[static_cast<int>(first.answer) - 1];
    const std::string notAnswer = first.answer == O::Ghost ? "mouse" : "ghost";
    const std::string otherClause = first.clause == AnswerClause::OwnColour ? "2" : "1";
    std::string tooManyWrong = notAnswer;
    for (std::size_t i = 0; i < LOG_WRONG_KEPT; ++i)
        tooManyWrong += " " + notAnswer;
    struct Case
    {
        const char* what;
        std::string line;
    };
    const Case cases[] = {
        {"empty", ""},
        {"a card short", WithoutLastFields(line, 5)},
        {"one field more", line + ";"},
        {"a field short: neither version", WithoutLastFields(line, 1) },
        {"a first-version line a card short", FirstVersionLine(WithoutLastFields(line, 5))},
        {"a comma for a separator", WithField(line, 2, "1000,95000")},
        {"no time of day", WithField(line, 0, "2026-12-17")},
        {"month 13", WithField(line, 0, "2026-13-17 05:03:09")},
        {"hour 24", WithField(line, 0, "2026-12-17 24:03:09")},
        {"an unknown kind", WithField(line, 1, "match")},
        {"an empty kind", WithField(line, 1, "")},
        {"a kind in capitals", WithField(line, 1, "GAME")},
        {"a scored game without its score", WithField(line, 3, "")},
        {"a drill with a score", WithField(drill, 3, "95000")},
        {"a drill with a score of nothing", WithField(drill, 3, "0")},
        {"a signed seed", WithField(line, 2, "+1000")},
        {"a seed past 32 bits", WithField(line, 2, "4294967296")},
        {"an empty seed", WithField(line, 2, "")},
        {"a score above 25 full awards", WithField(line, 3, "150001")},
        {"a score with a space", WithField(line, 3, " 95000")},
        {"card 60", WithField(line, 4, "60")},
        {"a card with another's answer", WithField(line, 5, notAnswer)},
        {"an unknown object", WithField(line, 5, "lamp")},
        {"a card with the other clause", WithField(line, 6, otherClause)},
        {"clause 3", WithField(line, 6, "3")},
        {"a time in seconds", WithField(line, 7, "1.5")},
        {"a time past 32 bits", WithField(line, 7, "4294967296")},
        {"the answer among the wrong tokens", WithField(line, 8, notAnswer + " " + answer)},
        {"two spaces between wrong tokens", WithField(line, 8, notAnswer + "  " + notAnswer)},
        {"a space after the wrong tokens", WithField(line, 8, notAnswer + " ")},
        {"more wrong tokens than are kept", WithField(line, 8, tooManyWrong)},
        {"the last card's number out of range", WithField(line, 4 + 5 * 24, "99")},
        {"a first-version line with a bad score", FirstVersionLine(WithField(line, 3, "150001"))},
    };
    const GameRecord before = DealtGame(1, 90000);
    const GameRecord after = DealtGame(2, 91000);
    for (const Case& c : cases)
    {
        EXPECT_EQ(ParseGameLine(c.line), std::nullopt) << c.what;
        const std::string text = FormatTrainingLog({before}) + c.line + "\n" + FormatGameLine(after) + "\n";
        EXPECT_EQ(Parsed(text), (std::vector<GameRecord>{before, after})) << c.what;
    }
    // The same edits with valid values are read, so each case above fails for the reason it names.
    const std::string fine = WithField(WithField(line, 8, notAnswer + " " + notAnswer), 3, "150000");
    ASSERT_TRUE(ParseGameLine(fine).has_value());
    EXPECT_EQ(ParseGameLine(fine)->cards[0].wrong, (std::vector<ObjectCode>{ObjectNamedForTest(notAnswer),
                                                                              ObjectNamedForTest(notAnswer)}));
    EXPECT_EQ(ParseGameLine(drill), AsDrill(game));
}

TEST(TrainingLogFormat, AFirstVersionLineIsReadAsTheScoredGameItWas)
{
    // The first version wrote DATE;SEED;SCORE;cards, and held scored games only.
    const GameRecord game = DealtGame(1000, 95000);
    const std::string firstVersion = FirstVersionLine(FormatGameLine(game));
    ASSERT_EQ(firstVersion.substr(0, 31), "2026-12-17 05:03:09;1000;95000;");
    EXPECT_EQ(ParseGameLine(firstVersion), game);
    EXPECT_EQ(ParseGameLine(firstVersion + "\r\n"), game);
    // Both versions' lines in one text, under either header.
    const GameRecord drill = AsDrill(DealtGame(2, 0));
    for (const char* header : {"kutermik-training-log;1", "kutermik-training-log;2"})
    {
        const std::string text = std::string(header) + "\n" + firstVersion + "\n" + FormatGameLine(drill) + "\n";
        EXPECT_EQ(Parsed(text), (std::vector<GameRecord>{game, drill})) << header;
    }
}

TEST(TrainingLogFormat, ALastLineCutShortAnywhereIsSkippedAndAWholeOneWithoutItsLineEndRead)
{
    const std::vector<GameRecord> kept = {DealtGame(1, 90000), DealtGame(2, 91000)};
    const GameRecord last = DealtGame(3, 150000);
    const std::string whole = FormatTrainingLog({kept[0], kept[1], last});
    const std::size_t lastLine = FormatTrainingLog(kept).size();
    // Every cut from the last line's start up to, but not including, its last character.
    for (std::size_t cut = lastLine; cut + 1 < whole.size(); ++cut)
        EXPECT_EQ(Parsed(whole.substr(0, cut)), kept) << "cut at " << cut;
    EXPECT_EQ(Parsed(whole.substr(0, whole.size() - 1)), (std::vector<GameRecord>{kept[0], kept[1], last}));
}

// The longest line the format allows: every number at its longest, and on every card the longest answer that
// leaves the longest name for its 99 wrong tokens.
GameRecord LongestGame()
{
    GameRecord game = DealtGame(UINT32_MAX, 150000);
    std::uint32_t card = 10;
    while (CARD_ANSWERS[card] != O::Bottle)
        ++card;
    for (CardAnswer& answer : game.cards)
    {
        answer = {card, CARD_ANSWERS[card], CardClause(static_cast<int>(card)), UINT32_MAX,
                  std::vector<ObjectCode>(LOG_WRONG_KEPT, O::Armchair)};
    }
    return game;
}

TEST(TrainingLogReader, TheLongestValidLineIsReadInAnyPiecesAndALongerOneSkippedWithoutBeingHeld)
{
    const GameRecord longest = LongestGame();
    const std::string line = FormatGameLine(longest) + "\r\n";
    ASSERT_LE(line.size(), LOG_LINE_MAX_BYTES + 1);
    const GameRecord before = DealtGame(1, 90000);
    const GameRecord after = DealtGame(2, 91000);
    const std::string overlong = std::string(LOG_LINE_MAX_BYTES + 1 - line.size(), '0') + line; // a byte too long
    const std::string separators(LOG_LINE_MAX_BYTES * 3, ';');
    const std::string text = FormatTrainingLog({before}) + line + overlong + separators + "\n"
                             + std::string(LOG_LINE_MAX_BYTES + 1, 'x') + "\n" + FormatGameLine(after);
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, text.size()})
    {
        CTrainingLogReader reader;
        for (std::size_t at = 0; at < text.size(); at += piece)
            reader.Read(text.data() + at, std::min(piece, text.size() - at));
        reader.End();
        EXPECT_FALSE(reader.Foreign()) << piece;
        EXPECT_EQ(reader.UnreadLines(), 3u) << piece;
        EXPECT_EQ(reader.TakeGames(), (std::vector<GameRecord>{before, longest, after})) << piece;
    }
    EXPECT_EQ(ParseGameLine(overlong), std::nullopt);
    EXPECT_EQ(ParseGameLine(separators), std::nullopt);
}

TEST(TrainingLogReader, AHeaderOfAnotherVersionIsToldEvenWhenItsLineIsOverlong)
{
    for (const std::string& tail : {std::string(";"), std::string(LOG_LINE_MAX_BYTES * 2, ';')})
    {
        CTrainingLogReader reader;
        const std::string text = std::string(TRAINING_LOG_HEADER) + tail + "\n" + FormatGameLine(DealtGame(1, 1)) + "\n";
        for (const char c : text)
            reader.Read(&c, 1);
        reader.End();
        EXPECT_TRUE(reader.Foreign()) << tail.size();
        EXPECT_TRUE(reader.TakeGames().empty()) << tail.size();
    }
}

TEST(TrainingLogReader, KeepsTheLastThousandGamesOfALongerText)
{
    std::vector<GameRecord> games;
    std::string text;
    for (std::uint32_t seed = 0; seed < LOG_GAMES_KEPT + 5; ++seed)
    {
        games.push_back(DealtGame(seed, seed));
        text += FormatGameLine(games.back()) + "\n";
    }
    EXPECT_EQ(Parsed(text), std::vector<GameRecord>(games.begin() + 5, games.end()));
}

TEST(TrainingLogFormat, TheHeaderDecidesWhetherTheFileIsOurs)
{
    const GameRecord game = DealtGame(1000, 95000);
    const std::string line = FormatGameLine(game) + "\n";
    struct Case
    {
        const char* what;
        std::string text;
        bool ours;
        std::vector<GameRecord> games;
    };
    const Case cases[] = {
        {"an empty file", "", true, {}},
        {"the header alone", std::string(TRAINING_LOG_HEADER) + "\n", true, {}},
        {"no header: the games still count", line, true, {game}},
        {"a damaged first line", "kutermik-traning-log;1\n" + line, true, {game}},
        {"the first version", "kutermik-training-log;1\n" + line, true, {game}},
        {"a later version", "kutermik-training-log;3\n" + line, false, {}},
        {"version 0", "kutermik-training-log;0\n" + line, false, {}},
        {"a version with more", "kutermik-training-log;2;extra\n" + line, false, {}},
        {"the first version with more", "kutermik-training-log;1;extra\n" + line, false, {}},
        {"a header further down is just a bad line", line + TRAINING_LOG_HEADER + "\n" + line, true, {game, game}},
    };
    for (const Case& c : cases)
    {
        std::vector<GameRecord> games = {DealtGame(7, 1000)};
        EXPECT_EQ(ParseTrainingLog(c.text, games), c.ours) << c.what;
        std::vector<GameRecord> expected = {DealtGame(7, 1000)};
        expected.insert(expected.end(), c.games.begin(), c.games.end());
        EXPECT_EQ(games, expected) << c.what;
    }
}

// Fails the last step of replacing a file and hands the others to the system's replacer.
class CReplacerFailingAtMove : public CForwardingReplacer
{
public:
    bool MoveTemporary(const fs::path&, const fs::path&) override { return false; }
};

class TrainingLogFile : public ::testing::Test
{
protected:
    CTestDataFolder folder;
    CPlayerData& data = folder.Data();
};

TEST_F(TrainingLogFile, LivesInThePlayersDataFolderBesideTheRecordsFileUnderItsOwnName)
{
    folder.StoreRecords({{120, u"Аня"}});
    ASSERT_TRUE(AppendToTrainingLog(data, {DealtGame(1, 90000)}));
    EXPECT_TRUE(fs::is_regular_file(folder.Folder() / "KTtraining.csv"));
    EXPECT_EQ(folder.LogPath().parent_path(), folder.RecordsPath().parent_path());
}

TEST_F(TrainingLogFile, AppendingAddsOneLineAndLeavesTheRecordsFileAlone)
{
    folder.StoreRecords({{120, u"Аня"}});
    const auto recordsBefore = folder.RecordsBytes();
    const GameRecord first = DealtGame(1, 90000);
    const GameRecord second = DealtGame(2, 91000);

    ASSERT_TRUE(AppendToTrainingLog(data, {first}));
    EXPECT_EQ(folder.LogText(), FormatTrainingLog({first}));
    ASSERT_TRUE(AppendToTrainingLog(data, {second}));
    EXPECT_EQ(folder.LogText(), FormatTrainingLog({first, second}));
    EXPECT_EQ(LoadTrainingLog(data), (std::vector<GameRecord>{first, second}));
    EXPECT_EQ(folder.RecordsBytes(), recordsBefore);
}

TEST_F(TrainingLogFile, ALogWithLinesItCannotReadIsSetAsideWholeBeforeTheNewOneIsWritten)
{
    const GameRecord first = DealtGame(1, 90000);
    const GameRecord second = DealtGame(2, 91000);
    const GameRecord added = DealtGame(3, 92000);
    const std::string torn = FormatGameLine(DealtGame(4, 93000));
    // Every field in double quotes and CR LF line ends, as a spreadsheet saves it back.
    std::string quoted;
    for (const std::string& line : {std::string(TRAINING_LOG_HEADER), FormatGameLine(first), FormatGameLine(second)})
    {
        quoted += '"';
        for (const char c : line)
            quoted += c == ';' ? std::string("\";\"") : std::string(1, c);
        quoted += "\"\r\n";
    }
    struct Case
    {
        const char* what;
        std::string text;
        std::vector<GameRecord> read; // the games the new log takes over
    };
    const Case cases[] = {
        {"a log a spreadsheet saved back", quoted, {}},
        {"a damaged line and a torn end", FormatTrainingLog({first}) + "not a game\n" + torn.substr(0, torn.size() / 2),
         {first}},
        {"a line of separators", FormatTrainingLog({first}) + std::string(100000, ';') + "\n", {first}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RemoveTemporaryFolder(folder.Folder());
        fs::create_directories(folder.Folder());
        WriteText(folder.LogPath(), c.text);

        ASSERT_TRUE(AppendToTrainingLog(data, {added}));
        std::vector<GameRecord> expected = c.read;
        expected.push_back(added);
        EXPECT_EQ(folder.LogText(), FormatTrainingLog(expected));
        std::ifstream aside(folder.Folder() / "KTtraining-old-1.csv", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), c.text);

        // Nothing is set aside again once every line reads.
        ASSERT_TRUE(AppendToTrainingLog(data, {first}));
        expected.push_back(first);
        EXPECT_EQ(folder.LogText(), FormatTrainingLog(expected));
        EXPECT_FALSE(fs::exists(folder.Folder() / "KTtraining-old-2.csv"));
    }
}

TEST_F(TrainingLogFile, ALastGameWithoutItsLineEndIsKept)
{
    const GameRecord first = DealtGame(1, 90000);
    const GameRecord last = DealtGame(2, 91000);
    const GameRecord added = DealtGame(3, 92000);
    for (const std::string& end : {std::string(""), std::string("\r")})
    {
        WriteText(folder.LogPath(), FormatTrainingLog({first}) + FormatGameLine(last) + end);
        EXPECT_EQ(LoadTrainingLog(data), (std::vector<GameRecord>{first, last}));
        ASSERT_TRUE(AppendToTrainingLog(data, {added}));
        EXPECT_EQ(folder.LogText(), FormatTrainingLog({first, last, added}));
        EXPECT_FALSE(fs::exists(folder.Folder() / "KTtraining-old-1.csv"));
    }
}

TEST_F(TrainingLogFile, SetAsideLogsTakeTheFirstFreeNumberAndAreNeverOverwritten)
{
    const GameRecord game = DealtGame(1, 90000);
    WriteText(folder.Folder() / "KTtraining-old-1.csv", "one");
    WriteText(folder.Folder() / "KTtraining-old-3.csv", "three");
    WriteText(folder.LogPath(), "first bad log\n");
    ASSERT_TRUE(AppendToTrainingLog(data, {game}));
    WriteText(folder.LogPath(), "second bad log\n");
    ASSERT_TRUE(AppendToTrainingLog(data, {game}));

    const std::pair<const char*, const char*> expected[] = {{"KTtraining-old-1.csv", "one"},
                                                            {"KTtraining-old-2.csv", "first bad log\n"},
                                                            {"KTtraining-old-3.csv", "three"},
                                                            {"KTtraining-old-4.csv", "second bad log\n"}};
    for (const auto& [name, text] : expected)
    {
        std::ifstream aside(folder.Folder() / name, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text) << name;
    }
    EXPECT_EQ(folder.LogText(), FormatTrainingLog({game}));
}

TEST_F(TrainingLogFile, AFirstVersionLogIsReadAndRewrittenAsTheCurrentOneWithNothingLost)
{
    // A log the first version of the program wrote: eight games the benchmark played through the real window.
    std::ifstream fixture(fs::path(KUTERMIK_SOURCE_DIR) / "tests/training/fixtures/training-log-v1.csv", std::ios::binary);
    const std::string firstVersion(std::istreambuf_iterator<char>(fixture), {});
    ASSERT_EQ(firstVersion.substr(0, 24), "kutermik-training-log;1\n");
    WriteText(folder.LogPath(), firstVersion);

    const std::vector<GameRecord> games = LoadTrainingLog(data);
    ASSERT_EQ(games.size(), 8u);
    for (const GameRecord& game : games)
        EXPECT_EQ(game.kind, GameKind::Scored);
    const GameRecord drill = AsDrill(DealtGame(3, 0));
    ASSERT_TRUE(AppendToTrainingLog(data, {drill}));

    // The same games in the current version, line for line the old ones with their kind added, then the drill.
    std::vector<GameRecord> expected = games;
    expected.push_back(drill);
    const std::string upgraded = folder.LogText().value_or("");
    EXPECT_EQ(upgraded, FormatTrainingLog(expected));
    std::string withoutKinds = "kutermik-training-log;1\n";
    std::size_t from = upgraded.find('\n') + 1;
    for (std::size_t game = 0; game < games.size(); ++game)
    {
        const std::size_t end = upgraded.find('\n', from);
        withoutKinds += FirstVersionLine(upgraded.substr(from, end - from)) + "\n";
        from = end + 1;
    }
    EXPECT_EQ(withoutKinds, firstVersion);
    EXPECT_FALSE(fs::exists(folder.Folder() / "KTtraining-old-1.csv"));
}

TEST_F(TrainingLogFile, AGameAddsWithTheGamesThatCouldNotBeWrittenBefore)
{
    const std::vector<GameRecord> games = {DealtGame(1, 90000), DealtGame(2, 91000)};
    WriteText(folder.LogPath(), FormatTrainingLog({DealtGame(3, 92000)}));
    ASSERT_TRUE(AppendToTrainingLog(data, games));
    EXPECT_EQ(LoadTrainingLog(data), (std::vector<GameRecord>{DealtGame(3, 92000), games[0], games[1]}));
}

TEST_F(TrainingLogFile, KeepsTheLastThousandGames)
{
    std::vector<GameRecord> games;
    for (std::uint32_t seed = 0; seed < LOG_GAMES_KEPT; ++seed)
        games.push_back(DealtGame(seed, seed));
    WriteText(folder.LogPath(), FormatTrainingLog(games));
    const GameRecord added = DealtGame(5000, 150000);

    ASSERT_TRUE(AppendToTrainingLog(data, {added}));
    const std::vector<GameRecord> stored = LoadTrainingLog(data);
    ASSERT_EQ(stored.size(), LOG_GAMES_KEPT);
    EXPECT_EQ(stored.front(), games[1]);
    EXPECT_EQ(stored[LOG_GAMES_KEPT - 2], games.back());
    EXPECT_EQ(stored.back(), added);
}

TEST_F(TrainingLogFile, AFileThatCannotBeWrittenOrIsNotOursStaysAsItWas)
{
    const GameRecord game = DealtGame(1, 90000);
    const std::string ours = FormatTrainingLog({DealtGame(2, 91000)});
    struct Case
    {
        const char* what;
        std::optional<std::string> text; // the file before; nothing for none
        bool readOnly;
        bool failingMove;
    };
    const Case cases[] = {
        {"a read-only log", ours, true, false},
        {"a replacement that fails at its last step", ours, false, true},
        {"no log, and a replacement that fails", std::nullopt, false, true},
        {"a log of a later version", "kutermik-training-log;3\nanything\n", false, false},
        {"a read-only log with a line it cannot read", ours + "not a game\n", true, false},
        {"a log with a line it cannot read, and a replacement that fails", ours + "not a game\n", false, true},
    };
    for (const Case& c : cases)
    {
        fs::remove(folder.LogPath());
        if (c.text)
            WriteText(folder.LogPath(), *c.text);
        if (c.readOnly)
            fs::permissions(folder.LogPath(), fs::perms::owner_read);
        CReplacerFailingAtMove failing;
        CPlayerData failingData(folder.Folder(), failing);

        EXPECT_FALSE(AppendToTrainingLog(c.failingMove ? failingData : data, {game})) << c.what;
        EXPECT_EQ(folder.LogText(), c.text) << c.what;
        EXPECT_FALSE(fs::exists(folder.Folder() / "KTtraining-old-1.csv")) << c.what;
        if (c.readOnly)
            fs::permissions(folder.LogPath(), fs::perms::owner_write, fs::perm_options::add);
    }
}

TEST_F(TrainingLogFile, TheFirstGameMakesTheDataFolderThatAFreshAccountLacks)
{
    // An installed copy's folder inside the player's data folder, on an account that never stored a record.
    const fs::path fresh = folder.Folder() / "share" / "kutermik";
    CPlayerData freshData(fresh, SystemFileReplacer());
    const GameRecord game = DealtGame(1, 90000);
    ASSERT_TRUE(AppendToTrainingLog(freshData, {game}));
    EXPECT_EQ(LoadTrainingLog(freshData), std::vector<GameRecord>{game});
#ifndef _WIN32
    EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::all, fs::perms::owner_all);
#endif
}

TEST_F(TrainingLogFile, AnUnknownFolderOrAFolderInItsPlaceIsAFailureAndNoLog)
{
    const GameRecord game = DealtGame(1, 90000);
    CPlayerData unknown(fs::path(), SystemFileReplacer());
    EXPECT_FALSE(AppendToTrainingLog(unknown, {game}));
    EXPECT_TRUE(LoadTrainingLog(unknown).empty());

    fs::create_directory(folder.LogPath());
    EXPECT_FALSE(AppendToTrainingLog(data, {game}));
    EXPECT_TRUE(fs::is_directory(folder.LogPath()));
    EXPECT_TRUE(LoadTrainingLog(data).empty());
}
}
