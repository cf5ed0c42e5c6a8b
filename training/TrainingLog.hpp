#pragma once

#include "cards/AnswerClause.hpp"
#include "cards/CardDeck.hpp"
#include "platform/PlayerData.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The training log: one line for every completed game or practice drill, kept in the player's data folder.
//
// Version 3 of the file is plain ASCII text, one line per game, each line ended by LF, fields separated by
// semicolons so that a spreadsheet opens it as a table:
//
//   kutermik-training-log;3                                        the header line: the format and its version
//   DATE;KIND;SEED;SCORE;CARD;ANSWER;CLAUSE;MS;INPUT;WRONG;...     one line per game, oldest first
//
//   DATE    the local date and time the game ended, YYYY-MM-DD HH:MM:SS
//   KIND    game for a scored game, practice for a practice drill
//   SEED    the seed the deal was drawn from, 0 to 4294967295
//   SCORE   the final score in thousandths of a point, 0 to 150000; empty for a practice drill, which is not scored
//   then six fields for each of the 25 cards in the order played:
//   CARD    the card number, 0 to 59
//   ANSWER  the object that answers it: ghost, mouse, armchair, bottle or book
//   CLAUSE  the clause of the answer rule that decides it: 1 an object drawn in its own colour,
//           2 the object neither pictured nor present by its colour
//   MS      milliseconds from the card's showing to the correct answer (in a drill, to the one answer a card
//           takes), leaving out the time a box (the pause, the question before leaving) was open over it
//   INPUT   how the answer was given: click (a token clicked) or key (a drill's keys 1 to 5); empty where it was
//           not recorded (the drills of version 2)
//   WRONG   the wrong tokens chosen before it, in order, separated by spaces; empty for a first-choice answer
//
// Older versions are read and rewritten in version 3 with the next game, nothing lost. Version 2 had no INPUT
// (its scored games were answered by clicks, its drills by clicks or keys, which it did not tell apart) and
// counted a box's time in MS; version 1 also had no KIND and held scored games only. A line of any version is
// read under any version's header.
//
// What a spreadsheet does to the text when it saves it back is undone on reading: a field in double quotes is
// read without them, empty fields a spreadsheet pads a line with and blanks at a line's end are passed over,
// a UTF-8 byte order mark before the header is dropped, and a line may end in LF, CR LF or a lone CR.
//
// Reading is bounded by the line, not by what the line holds: the file is read in pieces, and a line longer than
// the longest valid line (LOG_LINE_MAX_BYTES) is passed over without being held. A blank line holds nothing.
// Any other line that breaks one of these rules (a line cut short, a date a spreadsheet wrote its own way, a
// header of another version, a header further down) is skipped on reading; a last line without its line end is
// read when it is whole.
//
// The program never deletes such a line. The file is written whole on every game, from the games that were
// read; when the old file holds any line that could not be read, or is larger than any log (32 MB), the old
// file is kept whole under the name KTtraining-old-N.csv (the first N from 1 up that no entry of the folder has)
// beside the new log, and nothing is dropped. The file keeps the last 1000 games, drills included: a game
// beyond them is dropped, oldest first.

// The local date and time of day.
struct LocalTime
{
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const LocalTime& other) const;
};

// How an answer was given.
enum class AnswerInput
{
    Unrecorded, // a drill of the log's version 2, which did not tell clicks and keys apart
    Click,      // a token clicked
    Key,        // a drill's key, 1 to 5
};

// One card of a completed game.
struct CardAnswer
{
    std::uint32_t card = 0;
    ObjectCode answer = ObjectCode::Ghost;
    AnswerClause clause = AnswerClause::OwnColour;
    std::uint32_t milliseconds = 0; // from the card's showing to the correct answer, a box's time left out
    std::vector<ObjectCode> wrong;  // the wrong tokens chosen before the correct one, in order
    AnswerInput input = AnswerInput::Click;

    bool operator==(const CardAnswer& other) const;
};

// A scored game, or a practice drill, which has no score.
enum class GameKind
{
    Scored,
    Practice,
};

// One completed game.
struct GameRecord
{
    LocalTime when;
    std::uint32_t seed = 0;
    std::uint32_t score = 0; // thousandths of a point; 0 for a practice drill
    std::vector<CardAnswer> cards; // in the order played
    GameKind kind = GameKind::Scored;

    bool operator==(const GameRecord& other) const;
};

// The games the log keeps; appending one more drops the oldest.
constexpr std::size_t LOG_GAMES_KEPT = 1000;

// Wrong tokens kept for one card; clicks past them are not logged, so a line stays bounded.
constexpr std::size_t LOG_WRONG_KEPT = 99;

// The header line of the format this program writes, without its line end.
extern const char TRAINING_LOG_HEADER[];

// The line of one game, without its line end.
std::string FormatGameLine(const GameRecord& game);

// The game of one line (with or without its line end) of any version; nothing when the line breaks any rule of
// the format.
std::optional<GameRecord> ParseGameLine(std::string_view line);

// The whole file: the header line and one line per game.
std::string FormatTrainingLog(const std::vector<GameRecord>& games);

// The most bytes a valid line holds, a CR before its LF included: 25 cards with LOG_WRONG_KEPT wrong tokens of
// the longest name each, every number at its longest, every field in quotes and the line padded with empty
// fields.
extern const std::size_t LOG_LINE_MAX_BYTES;

// Reads a log's text handed on in pieces, holding no more than one line of at most LOG_LINE_MAX_BYTES, and
// keeps the last LOG_GAMES_KEPT games read.
class CTrainingLogReader
{
public:
    // The next bytes of the text.
    void Read(const char* data, std::size_t size);

    // The end of the text: a last line without its line end is read when it is whole.
    void End();

    // The lines that are not blank and neither this program's header nor a game: a header of another
    // version among them.
    std::size_t UnreadLines() const { return m_unread; }

    // The games read, oldest first.
    std::vector<GameRecord> TakeGames();

private:
    void Line(std::string_view line);
    void EndLine();

    std::string m_line;        // the line read so far, when it is not longer than any valid one
    bool m_overlong = false;   // the line read so far is longer than any valid one and is not held
    bool m_afterCr = false;    // the last line ended in a CR, so an LF right after it ends nothing more
    bool m_first = true;
    std::size_t m_unread = 0;
    std::deque<GameRecord> m_games;
};

// Appends the games of a log's text to games (at most the last LOG_GAMES_KEPT of them), skipping every line
// that is not valid; the number of lines skipped.
std::size_t ParseTrainingLog(std::string_view text, std::vector<GameRecord>& games);

// The training log's name in the player's data folder.
constexpr char TRAINING_LOG_NAME[] = "KTtraining.csv";

// The name an old log is set aside under before a rewrite would drop a line of it: KTtraining-old-N.csv.
std::string SetAsideLogName(unsigned number);

// Reads the games of the log; none for a missing, unreadable or overlarge file.
std::vector<GameRecord> LoadTrainingLog(const CPlayerData& data);

// What came of adding games to the log.
enum class LogWrite
{
    Written,    // the games are in the file
    NoFolder,   // the system tells no data folder for the player's files
    Unreadable, // the log is there but cannot be read, and is not written over
    Unwritable, // the new log could not be written: a read-only file, a full disk, a file another program holds,
                // a folder that cannot be made, or another copy of the program that kept the folder too long
};

// Adds games to the log, oldest first, keeping the last LOG_GAMES_KEPT, by replacing the file whole while the
// data folder's lock is held: the games another copy of the program added meanwhile are read and kept. When the
// old file holds a line that cannot be read, the old file is set aside whole (SetAsideLogName) as the new one
// takes its place. The new text is written line by line, never held whole. On return, games holds the log's
// games as read from the file (on success with the added ones after them); the file is untouched on failure.
LogWrite WriteToTrainingLog(CPlayerData& data, const std::vector<GameRecord>& added, std::vector<GameRecord>& games);

// The same, for a caller that keeps no games: true when written.
bool AppendToTrainingLog(CPlayerData& data, const std::vector<GameRecord>& added);

// The games of one kind, oldest first.
std::vector<GameRecord> GamesOfKind(const std::vector<GameRecord>& log, GameKind kind);

// The one keeper of the training log for the whole run, handed to every screen: it holds the games read and the
// one list of games waiting to be written, so games and drills go into the file in the order played, whichever
// screen finished them.
class CTrainingLog
{
public:
    explicit CTrainingLog(CPlayerData& data) : m_data(data) {}

    CTrainingLog(const CTrainingLog&) = delete;
    CTrainingLog& operator=(const CTrainingLog&) = delete;

    // Every game of the log, oldest first, those still waiting to be written last; read from the file at the
    // first call and kept up to date by Add. The reference holds until the next Add.
    const std::vector<GameRecord>& Games();

    // Logs a finished game or drill with every game still waiting before it: all of them are written, or all
    // stay waiting (at most LOG_GAMES_KEPT, the oldest dropped) for the next try. A log that cannot be written
    // is never shortened. True when written.
    bool Add(GameRecord game);

    // The games waiting to be written.
    std::size_t Waiting() const { return m_waiting; }

    // What kept the last games from being written; Written once they were.
    LogWrite Trouble() const { return m_trouble; }

    // What the player is told about a log that could not be written, in plain words: the first time it is asked
    // for after the trouble arose, once in a run; empty otherwise.
    std::u16string TakeNotice();

private:
    void ReadOnce();

    CPlayerData& m_data;
    bool m_read = false;
    std::vector<GameRecord> m_games; // the log's games, then those waiting
    std::size_t m_waiting = 0;
    LogWrite m_trouble = LogWrite::Written;
    bool m_told = false;
};

// The local date and time now.
LocalTime LocalTimeNow();
