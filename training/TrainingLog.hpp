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
// Version 2 of the file is plain ASCII text, one line per game, each line ended by LF (CR LF is read too),
// fields separated by semicolons so that a spreadsheet opens it as a table:
//
//   kutermik-training-log;2                                  the header line: the format and its version
//   DATE;KIND;SEED;SCORE;CARD;ANSWER;CLAUSE;MS;WRONG;...     one line per game, oldest first
//
//   DATE    the local date and time the game ended, YYYY-MM-DD HH:MM:SS
//   KIND    game for a scored game, practice for a practice drill
//   SEED    the seed the deal was drawn from, 0 to 4294967295
//   SCORE   the final score in thousandths of a point, 0 to 150000; empty for a practice drill, which is not scored
//   then five fields for each of the 25 cards in the order played:
//   CARD    the card number, 0 to 59
//   ANSWER  the object that answers it: ghost, mouse, armchair, bottle or book
//   CLAUSE  the clause of the answer rule that decides it: 1 an object drawn in its own colour,
//           2 the object neither pictured nor present by its colour
//   MS      milliseconds from the card's showing to the correct click (in a drill, to the one click a card takes)
//   WRONG   the wrong tokens clicked before it, in order, separated by spaces; empty for a first-click answer
//
// Version 1 had no KIND field and held scored games only: its header is read as this program's own, and a
// line without KIND (DATE;SEED;SCORE;cards) is read as a scored game in either version, so a first-version log
// is upgraded, nothing lost, the next time a game is added.
//
// Reading is bounded by the line, not by what the line holds: the file is read in pieces, and a line longer than
// the longest valid line (LOG_LINE_MAX_BYTES) is passed over without being held. A blank line holds nothing.
// Any other line that breaks one of these rules (a line a spreadsheet saved with quoted fields, a line cut
// short, a header further down) is skipped on reading; a last line without its line end is read when it is whole.
//
// The program never deletes such a line. The file is written whole on every game, from the games that were
// read; when the old file holds any line that could not be read, the old file is first set aside whole, renamed
// to KTtraining-old-N.csv (the first N from 1 up that is free) beside the new log, and nothing is dropped. The
// file keeps the last 1000 games, drills included: a game beyond them is dropped, oldest first. A file larger
// than 32 MB, or one whose header names a version other than 1 and 2, is left alone and no game is added to it.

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

// One card of a completed game.
struct CardAnswer
{
    std::uint32_t card = 0;
    ObjectCode answer = ObjectCode::Ghost;
    AnswerClause clause = AnswerClause::OwnColour;
    std::uint32_t milliseconds = 0; // from the card's showing to the correct click
    std::vector<ObjectCode> wrong;  // the wrong tokens clicked before the correct one, in order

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

// The game of one line (with or without its line end); nothing when the line breaks any rule of the format.
std::optional<GameRecord> ParseGameLine(std::string_view line);

// The whole file: the header line and one line per game.
std::string FormatTrainingLog(const std::vector<GameRecord>& games);

// The most bytes a valid line holds, a CR before its LF included: 25 cards with LOG_WRONG_KEPT wrong tokens of
// the longest name each and every number at its longest.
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

    // Whether the header names another version, whose file this program must not rewrite; nothing else is
    // read from such a file.
    bool Foreign() const { return m_foreign; }

    // The lines that are not blank and neither the header nor a game.
    std::size_t UnreadLines() const { return m_unread; }

    // The games read, oldest first.
    std::vector<GameRecord> TakeGames();

private:
    void Line(std::string_view line);

    std::string m_line;      // the line read so far, when it is not longer than any valid one
    bool m_overlong = false; // the line read so far is longer than any valid one and is not held
    bool m_first = true;
    bool m_foreign = false;
    std::size_t m_unread = 0;
    std::deque<GameRecord> m_games;
};

// Appends the games of a log's text to games (at most the last LOG_GAMES_KEPT of them), skipping every line
// that is not valid; false, games untouched, when the header names another version.
bool ParseTrainingLog(std::string_view text, std::vector<GameRecord>& games);

// The training log's name in the player's data folder.
constexpr char TRAINING_LOG_NAME[] = "KTtraining.csv";

// The name an old log is set aside under before a rewrite would drop a line of it: KTtraining-old-N.csv.
std::string SetAsideLogName(unsigned number);

// Reads the games of the log; none for a missing, unreadable or foreign file.
std::vector<GameRecord> LoadTrainingLog(const CPlayerData& data);

// Adds games to the log, oldest first, keeping the last LOG_GAMES_KEPT, by replacing the file whole; when the
// old file holds a line that cannot be read, the old file is set aside whole first (SetAsideLogName). False,
// the file untouched, when it cannot be read, set aside or written or belongs to another version.
bool AppendToTrainingLog(CPlayerData& data, const std::vector<GameRecord>& games);

// The games of one kind, oldest first.
std::vector<GameRecord> GamesOfKind(const std::vector<GameRecord>& log, GameKind kind);

// Logs a finished game, with the games whose logging failed before it (waiting, oldest first): all of them
// are appended, or all stay waiting, the oldest dropped beyond LOG_GAMES_KEPT so that waiting stays bounded.
// A log that cannot be written is never shortened; its games wait for a later try. True when written.
bool LogGame(CPlayerData& data, std::vector<GameRecord>& waiting, GameRecord game);

// The local date and time now.
LocalTime LocalTimeNow();
