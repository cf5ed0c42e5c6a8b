/*
 * Checks the training log from its text format up to the keeper that the screens add games to.
 * DealtGame makes a record, FormatGameLine turns it into a line, and small helpers then damage the
 * line, pad it or take it back to an older layout before the parser or the piecewise reader gets
 * it. The file tests write such texts into a temporary data folder, append through
 * AppendToTrainingLog and compare the resulting bytes, including those of logs set aside under a
 * numbered name. The last tests cover CTrainingLog, which holds games that could not be written
 * until a later add succeeds.
 */
#include "cards/Deal.hpp"
#include "training/TrainingLog.hpp"
#include "platform/FileStore.hpp"
#include "support/ForwardingReplacer.hpp"
#include "support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

namespace
{
namespace fs = std::filesystem;
using O = ObjectCode;

// The objects as the log names them, in the order of their codes.
const char* const OBJECT_NAMES[] = {"ghost", "mouse", "armchair", "bottle", "book"};

// Object codes start at 1 while the names are indexed from 0. An unknown name marks the test as
// failed but still returns an object, so the test runs on to its end.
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
    // Kind and input are left at their defaults, which the tests below rely on: the record is
    // written as a scored game whose cards were answered by click. A test that needs something
    // else changes the record afterwards.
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
                // Takes the first two tokens in code order that are not the answer: mouse and
                // armchair when the answer is the ghost, ghost and mouse when it is the book.
                if (token != answer.answer && answer.wrong.size() < 2)
                    answer.wrong.push_back(token);
            }
        }
        game.cards.push_back(answer);
        ++k;
    }
    return game;
}

// Replaces what the file held. Binary mode keeps CR and LF as given on every platform, which the
// comparisons of bytes need, and the unnamed stream is closed at the end of its statement, so the
// text is on disk before the next call reads it.
std::string WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
    return text;
}

// Drops the count of unread lines that ParseTrainingLog returns; tests that care about it call the
// parser themselves.
std::vector<GameRecord> Parsed(const std::string& text)
{
    std::vector<GameRecord> games;
    ParseTrainingLog(text, games);
    return games;
}

// The fields of a line.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;)
    {
        // On the last field the search finds nothing, and the huge length that results makes
        // substr take the rest of the line. Empty fields are kept, so Joined puts the same line
        // together again.
        const std::size_t cut = line.find(';', from);
        fields.push_back(line.substr(from, cut - from));
        if (cut == std::string::npos)
            return fields;
        from = cut + 1;
    }
}

std::string Joined(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i > 0 ? ";" : "") + fields[i];
    return line;
}

// A current line as the second version of the format wrote it: without each card's input.
std::string SecondVersionLine(const std::string& line)
{
    // Four fields stand before the cards, and each card has six. The first four of a card are
    // copied, the fifth, its input, is passed over, and the sixth, its wrong tokens, is kept. A
    // whole line of 4 + 25 × 6 = 154 fields so becomes one of 4 + 25 × 5 = 129.
    const std::vector<std::string> fields = Fields(line);
    std::vector<std::string> older(fields.begin(), fields.begin() + 4);
    for (std::size_t card = 4; card + 6 <= fields.size(); card += 6)
    {
        older.insert(older.end(), fields.begin() + card, fields.begin() + card + 4);
        older.push_back(fields[card + 5]);
    }
    return Joined(older);
}

// Replaces the fields from the given one on (0 is the date) up to the next separator with the text.
std::string WithField(const std::string& line, std::size_t field, const std::string& text)
{
    // The line must have the field asked for: a search that finds no separator yields npos, and
    // npos + 1 is 0, which would start again at the date. The last field has no separator after
    // it, so nothing is put back behind the text.
    std::size_t from = 0;
    for (std::size_t f = 0; f < field; ++f)
        from = line.find(';', from) + 1;
    const std::size_t to = line.find(';', from);
    return line.substr(0, from) + text + (to == std::string::npos ? "" : line.substr(to));
}

// The same game as a practice drill, which has no score.
GameRecord AsDrill(GameRecord game)
{
    // The score has to be zeroed too: a drill's line leaves the score field empty and is read back
    // as 0, so a record with another score would not equal its own line read again.
    game.kind = GameKind::Practice;
    game.score = 0;
    return game;
}

// A current line as the first version of the format wrote it: without the kind and each card's input.
std::string FirstVersionLine(const std::string& line)
{
    // Goes by way of the second layout and then cuts out the kind with the separator before it, so
    // 129 fields become 128 and the seed follows the date directly.
    const std::string older = SecondVersionLine(line);
    const std::size_t kind = older.find(';');
    return older.substr(0, kind) + older.substr(older.find(';', kind + 1));
}

// Erases from the last separator to the end, once per field, so six fields take off exactly one
// card of a current line. The line needs at least as many separators, because erasing at npos
// throws.
std::string WithoutLastFields(std::string line, int fields)
{
    for (int f = 0; f < fields; ++f)
        line.erase(line.rfind(';'));
    return line;
}

TEST(TrainingLogFormat, ALineHoldsTheGameThenSixFieldsPerCardInPlayOrder)
{
    GameRecord game = DealtGame(1000, 123456);
    // The first card keeps its default input, so with these two the line shows a click, a key and
    // an input left empty.
    game.cards[1].input = AnswerInput::Key;
    game.cards[2].input = AnswerInput::Unrecorded;
    const char* const INPUTS[] = {"", "click", "key"};
    const std::string line = FormatGameLine(game);
    const std::vector<std::uint32_t> deal = DealFromSeed(1000);

    // The expected text is put together from the deal and the card tables instead of by the
    // formatter, so a field that is missing or out of order shows up as a difference.
    std::string cards;
    for (std::uint32_t k = 0; k < CARDS_PER_GAME; ++k)
    {
        const CardAnswer& card = game.cards[k];
        std::string wrong;
        for (const O token : card.wrong)
            wrong += (wrong.empty() ? "" : " ") + std::string(OBJECT_NAMES[static_cast<int>(token) - 1]);
        cards += ";" + std::to_string(deal[k]) + ";" + OBJECT_NAMES[static_cast<int>(CARD_ANSWERS[deal[k]]) - 1] + ";"
                    + std::to_string(static_cast<int>(CardClause(static_cast<int>(deal[k])))) + ";"
                    + std::to_string(1000 + k) + ";" + INPUTS[static_cast<int>(card.input)] + ";" + wrong;
    }
    EXPECT_EQ(line, "2026-12-17 05:03:09;game;1000;123456" + cards);
    // A drill is marked as practice and has no score.
    EXPECT_EQ(FormatGameLine(AsDrill(game)), "2026-12-17 05:03:09;practice;1000;" + cards);
    EXPECT_EQ(std::string(TRAINING_LOG_HEADER), "kutermik-training-log;3");
    EXPECT_EQ(FormatTrainingLog({game}), std::string(TRAINING_LOG_HEADER) + "\n" + line + "\n");
}

TEST(TrainingLogFormat, GamesComeBackAsTheyWereWritten)
{
    // Takes each number to the end of its range: a second of 60 is accepted, 150000 is the highest
    // score that is read, and the last card carries as many wrong tokens as the log keeps. The
    // record after it does the same at the low end.
    GameRecord extremes = DealtGame(UINT32_MAX, 150000);
    extremes.when = {9999, 12, 31, 23, 59, 60};
    extremes.cards[0].milliseconds = 0;
    extremes.cards[24].milliseconds = UINT32_MAX;
    extremes.cards[24].wrong.clear();
    for (std::size_t i = 0; i < LOG_WRONG_KEPT; ++i)
        extremes.cards[24].wrong.push_back(extremes.cards[24].answer == O::Ghost ? O::Book : O::Ghost);
    GameRecord lowest = DealtGame(0, 0);
    lowest.when = {1970, 1, 1, 0, 0, 0};

    // Even cards are answered by key, card 1 has no recorded input and the other odd cards stay
    // clicks, so one line carries all three inputs back.
    GameRecord keys = AsDrill(DealtGame(5, 0));
    for (std::size_t k = 0; k < keys.cards.size(); k += 2)
        keys.cards[k].input = AnswerInput::Key;
    keys.cards[1].input = AnswerInput::Unrecorded;
    const std::vector<GameRecord> games = {DealtGame(1000, 95000), extremes, lowest, keys, AsDrill(extremes)};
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
    // Fields 4 to 9 are the first card's number, answer, clause, time, input and wrong tokens.
    const CardAnswer& first = game.cards[0];
    // These values are valid names and clauses that just don't fit the first card, so a case that
    // uses them is refused for the mismatch and not for a misspelt word. The list of too many
    // tokens starts with one and adds the full allowance, which makes it one longer than a line
    // may have.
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
    // Whole lines have 154, 129 or 128 fields, depending on the layout. A card short leaves 148,
    // 124 or 123 and a field short leaves 153, so none of them can pass for a line of another
    // layout. The other cases mostly keep the count and spoil one field, to reach the check of
    // that field.
    const Case cases[] = {
        {"empty", ""},
        {"a card short", WithoutLastFields(line, 6)},
        {"one field more, not empty", line + ";x"},
        {"a field short: no version", WithoutLastFields(line, 1) },
        {"a second-version line a card short", SecondVersionLine(WithoutLastFields(line, 6))},
        {"a first-version line a card short", FirstVersionLine(WithoutLastFields(line, 6))},
        {"a first-version line with a kind", WithField(FirstVersionLine(line), 1, "game")},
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
        {"an unknown input", WithField(line, 8, "pen")},
        {"an input in capitals", WithField(line, 8, "KEY")},
        {"the answer among the wrong tokens", WithField(line, 9, notAnswer + " " + answer)},
        {"two spaces between wrong tokens", WithField(line, 9, notAnswer + "  " + notAnswer)},
        {"a space after the wrong tokens", WithField(line, 9, notAnswer + " ")},
        {"a space inside the wrong tokens' quotes", WithField(line, 9, "\"" + notAnswer + " \"")},
        {"more wrong tokens than are kept", WithField(line, 9, tooManyWrong)},
        {"the last card's number out of range", WithField(line, 4 + 6 * 24, "99")},
        {"a quote left open", WithField(line, 2, "\"1000")},
        {"a first-version line with a bad score", FirstVersionLine(WithField(line, 3, "150001"))},
    };
    const GameRecord before = DealtGame(1, 90000);
    const GameRecord after = DealtGame(2, 91000);
    for (const Case& c : cases)
    {
        // Each bad line is tried alone and then between two good ones, which shows that reading
        // picks up again at the next line end.
        EXPECT_EQ(ParseGameLine(c.line), std::nullopt) << c.what;
        const std::string text = FormatTrainingLog({before}) + c.line + "\n" + FormatGameLine(after) + "\n";
        EXPECT_EQ(Parsed(text), (std::vector<GameRecord>{before, after})) << c.what;
    }
    // The same edits with valid values are read, so each case above fails for the reason it names.
    const std::string fine = WithField(WithField(line, 9, notAnswer + " " + notAnswer), 3, "150000");
    // Must hold before the next line looks into the optional. The line has the top score of 150000
    // and the same wrong token twice, so repeated clicks on one token are allowed.
    ASSERT_TRUE(ParseGameLine(fine).has_value());
    EXPECT_EQ(ParseGameLine(fine)->cards[0].wrong, (std::vector<ObjectCode>{ObjectNamedForTest(notAnswer),
                                                                              ObjectNamedForTest(notAnswer)}));
    EXPECT_EQ(ParseGameLine(drill), AsDrill(game));
}

TEST(TrainingLogFormat, OlderVersionsLinesAreReadAsTheGamesTheyWere)
{
    // The first version wrote DATE;SEED;SCORE;cards, and held scored games only; the second added the kind;
    // neither told how an answer was given: a scored game's were clicks, a drill's are not known.
    const GameRecord game = DealtGame(1000, 95000);
    // Not const, because the inputs are changed after the line has been made: the older line
    // doesn't carry them, so the drill is expected back with every input unrecorded.
    GameRecord drill = AsDrill(DealtGame(2, 0));
    const std::string firstVersion = FirstVersionLine(FormatGameLine(game));
    const std::string secondVersion = SecondVersionLine(FormatGameLine(drill));
    // Guards the helper itself: 19 characters of date, 4 of seed and 5 of score with three
    // separators make 31, and no kind stands between date and seed.
    ASSERT_EQ(firstVersion.substr(0, 31), "2026-12-17 05:03:09;1000;95000;");
    EXPECT_EQ(ParseGameLine(firstVersion), game);
    EXPECT_EQ(ParseGameLine(firstVersion + "\r\n"), game);
    EXPECT_EQ(ParseGameLine(SecondVersionLine(FormatGameLine(game))), game);
    for (CardAnswer& card : drill.cards)
        card.input = AnswerInput::Unrecorded;
    EXPECT_EQ(ParseGameLine(secondVersion), drill);
    // Every version's lines in one text, under any version's header.
    const GameRecord third = AsDrill(DealtGame(3, 0));
    // Lines of all three layouts stand under each header, so the layout has to be recognised line
    // by line and can't be taken from the header's number.
    for (const char* header : {"kutermik-training-log;1", "kutermik-training-log;2", "kutermik-training-log;3"})
    {
        const std::string text = std::string(header) + "\n" + firstVersion + "\n" + secondVersion + "\n"
                                 + FormatGameLine(third) + "\n";
        std::vector<GameRecord> games;
        EXPECT_EQ(ParseTrainingLog(text, games), 0u) << header;
        EXPECT_EQ(games, (std::vector<GameRecord>{game, drill, third})) << header;
    }
}

TEST(TrainingLogFormat, WhatASpreadsheetDoesToTheLinesIsUndone)
{
    // A spreadsheet saving the log back pads every line with empty fields to the widest line's count, may
    // quote fields, and may end lines with CR LF or a lone CR or leave blanks at their end.
    const GameRecord game = DealtGame(1000, 95000);
    const GameRecord drill = AsDrill(DealtGame(2, 0));
    const std::string line = FormatGameLine(game);
    std::string quoted;
    // Empty fields get quotes as well, so the parser meets a pair of quotes with nothing between
    // them wherever a card had no wrong click.
    for (const std::string& field : Fields(line))
        quoted += (quoted.empty() ? "\"" : ";\"") + field + "\"";
    struct Case
    {
        const char* what;
        std::string line;
    };
    const Case cases[] = {
        {"padded to a wider line", line + std::string(30, ';')},
        {"a second-version line padded to the third's width", SecondVersionLine(line) + std::string(25, ';')},
        {"a first-version line padded", FirstVersionLine(line) + std::string(26, ';')},
        {"every field quoted", quoted},
        {"quoted and padded", quoted + ";\"\";\"\""},
        {"blanks at the end", line + " \t "},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ParseGameLine(c.line), game) << c.what;
        // Each damaged line is followed by an ordinary drill, so a line end that is not recognised
        // would run the two together and lose both games. The count of 0 matters as much as the
        // games, since an unread line makes the next append set the file aside.
        for (const char* end : {"\n", "\r\n", "\r"})
        {
            const std::string text = c.line + end + FormatGameLine(drill) + end;
            std::vector<GameRecord> games;
            EXPECT_EQ(ParseTrainingLog(text, games), 0u) << c.what;
            EXPECT_EQ(games, (std::vector<GameRecord>{game, drill})) << c.what;
        }
    }
    // Padding is empty fields only, and no more of them than a spreadsheet could have made.
    EXPECT_EQ(ParseGameLine(line + ";;x"), std::nullopt);
    // 200 more separators are refused, while the 30 in the cases above are taken as padding.
    EXPECT_EQ(ParseGameLine(line + std::string(200, ';')), std::nullopt);
}

TEST(TrainingLogFormat, ALastLineCutShortAnywhereIsSkippedAndAWholeOneWithoutItsLineEndRead)
{
    const std::vector<GameRecord> kept = {DealtGame(1, 90000), DealtGame(2, 91000)};
    const GameRecord last = DealtGame(3, 150000);
    const std::string whole = FormatTrainingLog({kept[0], kept[1], last});
    // The length of the header and the two kept games, line ends included, is the offset at which
    // the third game's line starts.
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
    // Starting at 10 gives every card number two digits. The bottle has the longest name after the
    // armchair, which is needed for the wrong tokens, as the answer may not be among them. The
    // search has no upper bound and relies on a bottle card from 10 on.
    std::uint32_t card = 10;
    while (CARD_ANSWERS[card] != O::Bottle)
        ++card;
    // All the cards become the same one, and the line is still expected back as a game, so the
    // parser doesn't ask that a game's cards differ.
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
    // Has to stop the test when it fails: the padding below is an unsigned subtraction from this
    // limit and would wrap round to an enormous length.
    ASSERT_LE(line.size(), LOG_LINE_MAX_BYTES + 1);
    const GameRecord before = DealtGame(1, 90000);
    const GameRecord after = DealtGame(2, 91000);
    const std::string overlong = std::string(LOG_LINE_MAX_BYTES + 1 - line.size(), '0') + line; // a byte too long
    const std::string separators(LOG_LINE_MAX_BYTES * 3, ';');
    // Three lines are not to be read: the padded one, the separators and the run of x. Good games
    // stand before, between and after them, and the last one has no line end, so it comes out only
    // if End finishes the pending line.
    const std::string text = FormatTrainingLog({before}) + line + overlong + separators + "\n"
                             + std::string(LOG_LINE_MAX_BYTES + 1, 'x') + "\n" + FormatGameLine(after);
    // Single bytes put a cut at every place in the text, while the last size hands it over whole;
    // the result may not depend on it.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, text.size()})
    {
        CTrainingLogReader reader;
        // Pieces go in by order of the text, the last one shortened to what is left. End comes
        // after all of them and before the games are taken.
        for (std::size_t at = 0; at < text.size(); at += piece)
            reader.Read(text.data() + at, std::min(piece, text.size() - at));
        reader.End();
        EXPECT_EQ(reader.UnreadLines(), 3u) << piece;
        EXPECT_EQ(reader.TakeGames(), (std::vector<GameRecord>{before, longest, after})) << piece;
    }
    EXPECT_EQ(ParseGameLine(overlong), std::nullopt);
    EXPECT_EQ(ParseGameLine(separators), std::nullopt);
}

TEST(TrainingLogReader, LineEndsAreFoundWhereverThePiecesCutTheText)
{
    // A CR LF cut between two pieces is one line end, and a lone CR is one too.
    const std::vector<GameRecord> games = {DealtGame(1, 90000), AsDrill(DealtGame(2, 0)), DealtGame(3, 91000)};
    // Holds all three line ends as well as blank lines, which are passed over without being
    // counted as unread.
    const std::string text = std::string(TRAINING_LOG_HEADER) + "\r\n" + FormatGameLine(games[0]) + "\r\n\r\n"
                             + FormatGameLine(games[1]) + "\r\r" + FormatGameLine(games[2]) + "\r";
    // The header is 23 characters long, so its CR is the 24th byte, and pieces of 24 bytes cut
    // exactly between it and the LF. Other sizes move the cuts to other line ends and into the
    // middle of fields.
    for (std::size_t piece = 1; piece < 40; ++piece)
    {
        CTrainingLogReader reader;
        for (std::size_t at = 0; at < text.size(); at += piece)
            reader.Read(text.data() + at, std::min(piece, text.size() - at));
        reader.End();
        EXPECT_EQ(reader.UnreadLines(), 0u) << piece;
        EXPECT_EQ(reader.TakeGames(), games) << piece;
    }
}

TEST(TrainingLogReader, KeepsTheLastThousandGamesOfALongerText)
{
    std::vector<GameRecord> games;
    std::string text;
    // Five games more than are kept. The seed doubles as the score, so each game is distinct, and
    // the expected result starts at seed 5. The text has no header, which the reader accepts.
    for (std::uint32_t seed = 0; seed < LOG_GAMES_KEPT + 5; ++seed)
    {
        games.push_back(DealtGame(seed, seed));
        text += FormatGameLine(games.back()) + "\n";
    }
    EXPECT_EQ(Parsed(text), std::vector<GameRecord>(games.begin() + 5, games.end()));
}

TEST(TrainingLogFormat, AHeaderIsOursOnceASpreadsheetsAdditionsAreTakenOffAndAnyOtherIsALineNotRead)
{
    // Whatever the header, the games are read; a header that is not ours counts as a line the program cannot
    // read, so the file is set aside whole before the next rewrite rather than left to hold the log back.
    const GameRecord game = DealtGame(1000, 95000);
    const std::string line = FormatGameLine(game) + "\n";
    struct Case
    {
        const char* what;
        std::string header; // the first line, its line end included
        bool ours;
    };
    const Case cases[] = {
        {"none: the games still count", "", true},
        {"the current version", "kutermik-training-log;3\n", true},
        {"the second version", "kutermik-training-log;2\n", true},
        {"the first version", "kutermik-training-log;1\n", true},
        {"padded by a spreadsheet", "kutermik-training-log;2" + std::string(127, ';') + "\n", true},
        {"padded and ended with CR LF", "kutermik-training-log;3" + std::string(153, ';') + "\r\n", true},
        {"a trailing space", "kutermik-training-log;2 \n", true},
        {"a trailing tab and separators", "kutermik-training-log;3\t;;\n", true},
        {"ended by a lone CR", "kutermik-training-log;2\r", true},
        {"quoted whole", "\"kutermik-training-log;3\"\n", true},
        {"each field quoted", "\"kutermik-training-log\";\"2\";\"\";\"\"\n", true},
        {"after a byte order mark", "\xEF\xBB\xBFkutermik-training-log;3\r\n", true},
        {"a damaged first line is just a bad line", "kutermik-traning-log;1\n", false},
        {"a later version", "kutermik-training-log;4\n", false},
        {"version 0", "kutermik-training-log;0\n", false},
        {"a version with more", "kutermik-training-log;2;extra\n", false},
        {"a version with a decimal", "kutermik-training-log;2.0\n", false},
        {"an overlong header", "kutermik-training-log;3" + std::string(LOG_LINE_MAX_BYTES * 2, 'x') + "\n", false},
    };
    for (const Case& c : cases)
    {
        // The list starts with a game in it, because parsing adds to what the caller passes and
        // must leave it in place.
        std::vector<GameRecord> games = {DealtGame(7, 1000)};
        EXPECT_EQ(ParseTrainingLog(c.header + line + line, games), c.ours ? 0u : 1u) << c.what;
        EXPECT_EQ(games, (std::vector<GameRecord>{DealtGame(7, 1000), game, game})) << c.what;
    }
    // Further down, a header is a line that cannot be read.
    std::vector<GameRecord> games;
    // A header is recognised on the first line alone. Here it stands between two games, counts as
    // one unread line and costs neither of them.
    EXPECT_EQ(ParseTrainingLog(line + TRAINING_LOG_HEADER + "\n" + line, games), 1u);
    EXPECT_EQ(games, (std::vector<GameRecord>{game, game}));
}

// Fails the last step of replacing a file and hands the others to the system's replacer.
class CReplacerFailingAtMove : public CForwardingReplacer
{
public:
    // The real replacer has done the steps before this one, so the failure comes at the point
    // where a new file is ready but the log has not been replaced yet.
    bool MoveTemporary(const fs::path&, const fs::path&) override { return false; }
};

class TrainingLogFile : public ::testing::Test
{
protected:
    // Must be declared before the reference below, since members are initialised in that order and
    // the reference is taken from the folder. Each test gets a fixture of its own and with it a
    // new folder.
    CTestDataFolder folder;
    CPlayerData& data = folder.Data();
};

TEST_F(TrainingLogFile, LivesInThePlayersDataFolderBesideTheRecordsFileUnderItsOwnName)
{
    folder.StoreRecords({{120, u"Аня"}});
    ASSERT_TRUE(AppendToTrainingLog(data, {DealtGame(1, 90000)}));
    // The name is spelled out here and not taken from the constant, so a changed constant fails
    // the test; logs already on players' disks would no longer be found under a new name.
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
    // Compares the whole text, so the first append must have written the header, and the second
    // must neither repeat it nor touch the first line.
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
    // Half of this line is used as a torn end, as if writing had stopped in the middle of a game.
    const std::string torn = FormatGameLine(DealtGame(4, 93000));
    // Dates a spreadsheet wrote in its own way and CR LF line ends.
    std::string redated = std::string(TRAINING_LOG_HEADER) + "\r\n";
    // Changes the date alone. Everything else in these lines is valid, yet no game is read, so the
    // file that is set aside is the only place where they survive.
    for (const GameRecord& game : {first, second})
        redated += WithField(FormatGameLine(game), 0, "17.12.2026 05:03") + "\r\n";
    struct Case
    {
        const char* what;
        std::string text;
        std::vector<GameRecord> read; // the games the new log takes over
    };
    const Case cases[] = {
        {"a log a spreadsheet saved back with its own dates", redated, {}},
        {"a header of a later version", "kutermik-training-log;4\n" + FormatGameLine(first) + "\n", {first}},
        {"a damaged line and a torn end", FormatTrainingLog({first}) + "not a game\n" + torn.substr(0, torn.size() / 2),
         {first}},
        {"a line of separators", FormatTrainingLog({first}) + std::string(100000, ';') + "\n", {first}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Starts each case from an empty folder, so the set-aside copy of the case before doesn't
        // take the first number.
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
    // A missing line end and a lone CR are no damage: the last game is read, gets an ordinary line
    // end in the rewrite, and no copy is set aside.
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
    // Leaves a gap at 2. The first bad log fills it, and the second has to step over 3 to 4, so
    // the numbers do not tell in which order the logs were set aside.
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
    // A fixture that can't be opened gives an empty text, which stops the test here instead of
    // letting it go on with an empty log.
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
    // Takes the upgraded lines back to the first layout and compares them with the fixture byte
    // for byte. The loop stops before the drill, as the first layout has no place for one.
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
    // Passes two games in one call, which must land behind the stored one in the order given.
    ASSERT_TRUE(AppendToTrainingLog(data, games));
    EXPECT_EQ(LoadTrainingLog(data), (std::vector<GameRecord>{DealtGame(3, 92000), games[0], games[1]}));
}

TEST_F(TrainingLogFile, KeepsTheLastThousandGames)
{
    // Fills the log to its limit, so one more game pushes out the oldest: games[1] moves to the
    // front, and the former last game becomes the last but one.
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

TEST_F(TrainingLogFile, AFileThatCannotBeReadOrWrittenStaysAsItWas)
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
        {"a read-only log with a line it cannot read", ours + "not a game\n", true, false},
        {"a log with a line it cannot read, and a replacement that fails", ours + "not a game\n", false, true},
    };
    for (const Case& c : cases)
    {
        // Removes the log of the case before, so that a case without text really starts with no
        // file.
        fs::remove(folder.LogPath());
        if (c.text)
            WriteText(folder.LogPath(), *c.text);
        if (c.readOnly)
            fs::permissions(folder.LogPath(), fs::perms::owner_read);
        CReplacerFailingAtMove failing;
        // Works on the same folder as the fixture's data and differs only in the replacer, so both
        // can be checked against the same file.
        CPlayerData failingData(folder.Folder(), failing);

        EXPECT_FALSE(AppendToTrainingLog(c.failingMove ? failingData : data, {game})) << c.what;
        EXPECT_EQ(folder.LogText(), c.text) << c.what;
        // Matters for the cases with an unreadable line, where a copy is due to be set aside: when
        // the rewrite fails, none may remain beside the untouched log.
        EXPECT_FALSE(fs::exists(folder.Folder() / "KTtraining-old-1.csv")) << c.what;
        // Gives write access back, so the next case and the removal of the folder find an ordinary
        // file.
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
    // The new folder is open to its owner alone, mode 0700. The mask drops bits outside the usual
    // nine, and Windows is left out because it has no such mode bits.
    EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::all, fs::perms::owner_all);
#endif
}

TEST_F(TrainingLogFile, AnUnknownFolderOrAFolderInItsPlaceIsAFailureAndNoLog)
{
    const GameRecord game = DealtGame(1, 90000);
    // An empty path means that no data folder is known: appending reports failure and loading
    // gives an empty log.
    CPlayerData unknown(fs::path(), SystemFileReplacer());
    EXPECT_FALSE(AppendToTrainingLog(unknown, {game}));
    EXPECT_TRUE(LoadTrainingLog(unknown).empty());

    fs::create_directory(folder.LogPath());
    EXPECT_FALSE(AppendToTrainingLog(data, {game}));
    EXPECT_TRUE(fs::is_directory(folder.LogPath()));
    EXPECT_TRUE(LoadTrainingLog(data).empty());
}
}

namespace
{
std::string FixtureText(const char* name)
{
    std::ifstream fixture(fs::path(KUTERMIK_SOURCE_DIR) / "tests/training/fixtures" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(fixture), {});
}

// A file that can't be opened reads as an empty text, so the tests that use this compare with
// texts that are not empty.
std::string FileText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST_F(TrainingLogFile, ALogASpreadsheetSavedBackIsReadAndAddedToWithNothingSetAside)
{
    // A second-version log of four scored games and a drill, opened in a spreadsheet and saved back as CSV: the
    // header padded with 127 semicolons, every line padded to the widest line's fields.
    const std::string resaved = FixtureText("training-log-v2-resaved.csv");
    // Confirms that the fixture still has its padding, without which the test would prove nothing
    // about resaved logs.
    ASSERT_EQ(resaved.substr(0, 23 + 127), "kutermik-training-log;2" + std::string(127, ';'));
    WriteText(folder.LogPath(), resaved);

    const std::vector<GameRecord> games = LoadTrainingLog(data);
    ASSERT_EQ(games.size(), 5u);
    EXPECT_EQ(GamesOfKind(games, GameKind::Practice).size(), 1u);
    const GameRecord added = DealtGame(3, 92000);
    ASSERT_TRUE(AppendToTrainingLog(data, {added}));
    std::vector<GameRecord> expected = games;
    expected.push_back(added);
    // The rewrite is in the current layout, so the padding is gone after a single append.
    EXPECT_EQ(folder.LogText(), FormatTrainingLog(expected));
    EXPECT_FALSE(fs::exists(folder.Folder() / SetAsideLogName(1)));
}

TEST_F(TrainingLogFile, ALogNoLongerReadableAsOursIsSetAsideWholeAndANewOneBegins)
{
    const GameRecord game = DealtGame(1, 90000);
    const GameRecord added = DealtGame(2, 91000);
    struct Case
    {
        const char* what;
        std::string text;
        std::vector<GameRecord> read; // the games the new log takes over
    };
    // The last text is 33 MiB of line ends. Blank lines do not count as unread, so it is its size
    // and not its content that gets this file set aside.
    const Case cases[] = {
        {"a later version's header", "kutermik-training-log;4\n" + FormatGameLine(game) + "\n", {game}},
        {"a later version's lines", "kutermik-training-log;4\nsomething new\n", {}},
        {"a file larger than any log", std::string(33u << 20, '\n'), {}},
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
        EXPECT_EQ(LoadTrainingLog(data), expected);
        // Compares inside EXPECT_TRUE, so a failure doesn't print two texts of 33 MiB.
        EXPECT_TRUE(FileText(folder.Folder() / SetAsideLogName(1)) == c.text);
    }
}

TEST_F(TrainingLogFile, ASetAsideNameIsNeverTakenFromAnythingAndNoCountOfThemStopsTheLog)
{
    const GameRecord game = DealtGame(1, 90000);
    struct Case
    {
        const char* what;
        // Runs after the folder has been emptied and the bad log written, because one case links
        // to that log.
        std::function<void()> fill; // puts something in the way of the first set-aside names
        unsigned expected;          // the number the log is set aside under
    };
    // A link that leads nowhere counts as taken, although fs::exists follows the link and reports
    // false for it. A link to the log must not be written through either, as that would reach the
    // log itself.
    const Case cases[] = {
        {"a link leading nowhere", [&] { fs::create_symlink(folder.Folder() / "nowhere", folder.Folder() / SetAsideLogName(1)); }, 2},
        {"a folder", [&] { fs::create_directory(folder.Folder() / SetAsideLogName(1)); }, 2},
        {"a link to the log itself", [&] { fs::create_symlink(folder.LogPath(), folder.Folder() / SetAsideLogName(1)); }, 2},
        {"a thousand set-aside logs",
         [&] {
             for (unsigned n = 1; n <= 1000; ++n)
                 WriteText(folder.Folder() / SetAsideLogName(n), "old " + std::to_string(n));
         },
         1001},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RemoveTemporaryFolder(folder.Folder());
        fs::create_directories(folder.Folder());
        WriteText(folder.LogPath(), "not a game\n");
        c.fill();
        ASSERT_TRUE(AppendToTrainingLog(data, {game}));
        EXPECT_EQ(FileText(folder.Folder() / SetAsideLogName(c.expected)), "not a game\n");
        EXPECT_EQ(LoadTrainingLog(data), std::vector<GameRecord>{game});
        // Whatever held the first name must still be there: the link, the folder or the text of
        // the first old log.
        EXPECT_TRUE(fs::is_symlink(folder.Folder() / SetAsideLogName(1))
                    || fs::is_directory(folder.Folder() / SetAsideLogName(1))
                    || FileText(folder.Folder() / SetAsideLogName(1)) == "old 1");
    }
}

TEST_F(TrainingLogFile, AFailedRewriteLeavesNoSetAsideCopyBehind)
{
    // Tried again and again, as a log another program holds is at every game's end.
    WriteText(folder.LogPath(), "not a game\n");
    CReplacerFailingAtMove failing;
    CPlayerData failingData(folder.Folder(), failing);
    // Repeated because each attempt that left its copy behind would make the next one take a
    // further number, and the folder would fill up with copies of the same log.
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_FALSE(AppendToTrainingLog(failingData, {DealtGame(1, 90000)}));
    EXPECT_EQ(folder.LogText(), "not a game\n");
    EXPECT_FALSE(fs::exists(folder.Folder() / SetAsideLogName(1)));
}

TEST(TrainingLogKeeper, GamesAndDrillsFromAnyScreenGoInTheOrderPlayedWithOneWaitingList)
{
    CTestDataFolder folder;
    // Made before the log file is written, yet Games returns the stored game below, so the reading
    // isn't done once and for all on construction.
    CTrainingLog log(folder.Data());
    const GameRecord before = DealtGame(1, 90000);
    WriteText(folder.LogPath(), FormatTrainingLog({before}));
    EXPECT_EQ(log.Games(), std::vector<GameRecord>{before});

    // A drill the read-only log cannot take waits; the scored game after it takes it along.
    fs::permissions(folder.LogPath(), fs::perms::owner_read);
    const GameRecord drill = AsDrill(DealtGame(2, 0));
    EXPECT_FALSE(log.Add(drill));
    EXPECT_EQ(log.Waiting(), 1u);
    // The waiting drill is already listed after the stored game, though the file still holds the
    // stored game alone.
    EXPECT_EQ(log.Games(), (std::vector<GameRecord>{before, drill}));
    EXPECT_EQ(folder.LogText(), FormatTrainingLog({before}));
    fs::permissions(folder.LogPath(), fs::perms::owner_write, fs::perm_options::add);
    const GameRecord game = DealtGame(3, 91000);
    // One successful add writes the waiting drill first and then the new game, which keeps the
    // order of play and empties the waiting list.
    EXPECT_TRUE(log.Add(game));
    EXPECT_EQ(log.Waiting(), 0u);
    EXPECT_EQ(LoadTrainingLog(folder.Data()), (std::vector<GameRecord>{before, drill, game}));
    EXPECT_EQ(log.Games(), (std::vector<GameRecord>{before, drill, game}));
}

TEST(TrainingLogKeeper, EachAddReadsWhatAnotherCopyOfTheProgramWroteMeanwhile)
{
    CTestDataFolder folder;
    CTrainingLog first(folder.Data());
    CTrainingLog second(folder.Data());
    const std::vector<GameRecord> games = {DealtGame(1, 90000), DealtGame(2, 91000), DealtGame(3, 92000)};
    // Both keepers have now seen an empty log. If the second add relied on that instead of reading
    // the file again, it would overwrite the game the first one wrote.
    EXPECT_TRUE(first.Games().empty());
    EXPECT_TRUE(second.Games().empty());
    EXPECT_TRUE(first.Add(games[0]));
    EXPECT_TRUE(second.Add(games[1]));
    EXPECT_TRUE(first.Add(games[2]));
    EXPECT_EQ(first.Games(), games);
    EXPECT_EQ(LoadTrainingLog(folder.Data()), games);
}

TEST(TrainingLogKeeper, ThePlayerIsToldOnceARunWhyGamesWaitAndThatTheyAreKept)
{
    struct Case
    {
        const char* what;
        // Puts the folder into the state that makes adding fail, before the keeper is made.
        std::function<void(CTestDataFolder&)> spoil;
        bool knownFolder;
        const char16_t* why; // a part of the notice that tells why
    };
    const Case cases[] = {
        {"a read-only log", [](CTestDataFolder& f) {
             WriteText(f.LogPath(), FormatTrainingLog({}));
             fs::permissions(f.LogPath(), fs::perms::owner_read);
         }, true, u"не удаётся записать"},
        {"a folder in the log's place", [](CTestDataFolder& f) { fs::create_directory(f.LogPath()); }, true,
         u"не удаётся прочитать"},
        {"no data folder at all", [](CTestDataFolder&) {}, false, u"где хранить файлы"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTestDataFolder folder;
        c.spoil(folder);
        CPlayerData nowhere(fs::path(), SystemFileReplacer());
        CTrainingLog log(c.knownFolder ? folder.Data() : nowhere);
        // There is nothing to tell until an add has failed; opening the log in a spoiled folder
        // gives no notice by itself.
        EXPECT_TRUE(log.TakeNotice().empty());
        EXPECT_FALSE(log.Add(DealtGame(1, 90000)));
        const std::u16string notice = log.TakeNotice();
        EXPECT_NE(notice.find(c.why), std::u16string::npos);
        EXPECT_NE(notice.find(u"хранятся, пока программа открыта"), std::u16string::npos);
        // The second failure adds to the waiting games but brings no second notice, since taking
        // the first one used up the only one for this keeper.
        EXPECT_FALSE(log.Add(DealtGame(2, 90000)));
        EXPECT_TRUE(log.TakeNotice().empty());
        EXPECT_EQ(log.Waiting(), 2u);
        // Restores access so that the folder can be removed. It is skipped where no log was made,
        // because fs::permissions throws for a path that doesn't exist.
        if (c.knownFolder)
            fs::permissions(folder.LogPath(), fs::perms::owner_all, fs::perm_options::add);
    }
}
}
