/*
 * Stores finished games as a text file, one line per game under a header, and reads them back.
 * AppendToTrainingLog reads the whole file, adds the game, drops the oldest beyond the limit and
 * replaces the file; LoadTrainingLog only reads. Parsing is strict within a line, where one bad
 * field rejects the game, but lenient between lines, where a rejected game is skipped. The format
 * and parse functions mirror each other, so a change to the fields must be made in both.
 */
#include "game/TrainingLog.hpp"

#include "game/Deal.hpp"

#include <array>
#include <ctime>

const char TRAINING_LOG_HEADER[] = "kutermik-training-log;1";

namespace
{
// The header without its version number, so that IsHeader also recognises a header of another
// version, which ParseTrainingLog then refuses.
const std::string_view HEADER_NAME = "kutermik-training-log;";

constexpr char SEPARATOR = ';';
constexpr char WRONG_SEPARATOR = ' ';
constexpr std::size_t GAME_FIELDS = 3;
constexpr std::size_t CARD_FIELDS = 5;
// With 25 cards this is 3 + 5 * 25 = 128 fields.
constexpr std::size_t LINE_FIELDS = GAME_FIELDS + CARD_FIELDS * CARDS_PER_GAME;

// Twenty-five cards each worth at most 6000 thousandths.
constexpr std::uint32_t BEST_POSSIBLE_SCORE = CARDS_PER_GAME * 6000;

// Far above 1001 lines of the longest kind (25 cards with LOG_WRONG_KEPT wrong tokens each, about 23 KB);
// a larger file is not one this program wrote and is left alone.
constexpr std::size_t MAX_LOG_BYTES = 32u << 20;

// Names of the objects in the order of their codes.
constexpr std::array<std::string_view, 5> OBJECT_NAMES = {"ghost", "mouse", "armchair", "bottle", "book"};

std::string_view ObjectName(ObjectCode code)
{
    // Codes count from 1, so code 1 is "ghost" and code 5 is "book"; a value outside 1 to 5 would
    // index past the table.
    return OBJECT_NAMES[static_cast<std::size_t>(code) - 1];
}

std::optional<ObjectCode> ObjectNamed(std::string_view name)
{
    for (std::size_t i = 0; i < OBJECT_NAMES.size(); ++i)
    {
        if (OBJECT_NAMES[i] == name)
            return static_cast<ObjectCode>(i + 1);
    }
    return std::nullopt;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    // There is one part more than there are separators: "a;;b" gives "a", "" and "b", and an empty
    // text gives one empty part. The parts are views into the text, which must outlive them.
    std::vector<std::string_view> parts;
    for (;;)
    {
        const std::size_t cut = text.find(separator);
        parts.push_back(text.substr(0, cut));
        if (cut == std::string_view::npos)
            return parts;
        text.remove_prefix(cut + 1);
    }
}

// A plain decimal number of at most maxDigits digits, no sign and no spaces.
std::optional<std::uint64_t> Number(std::string_view text, std::size_t maxDigits = 10)
{
    // The limit on digits is also what keeps the sum below from overflowing: ten digits fit easily
    // in 64 bits.
    if (text.empty() || text.size() > maxDigits)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text)
    {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

std::optional<std::uint32_t> Number32(std::string_view text, std::uint32_t largest)
{
    // Ten digits can exceed 32 bits, so the range is tested before narrowing.
    const auto value = Number(text);
    if (!value || *value > largest)
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

std::string TwoDigits(int value)
{
    // Expects 0 to 99; 7 gives "07", the fixed width that ParseTime relies on.
    return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

std::string FormatTime(const LocalTime& t)
{
    return std::to_string(t.year) + "-" + TwoDigits(t.month) + "-" + TwoDigits(t.day) + " " + TwoDigits(t.hour) + ":"
           + TwoDigits(t.minute) + ":" + TwoDigits(t.second);
}

// YYYY-MM-DD HH:MM:SS, each part in its range (a leap second allowed).
std::optional<LocalTime> ParseTime(std::string_view text)
{
    // The length is tested first, so the fixed positions here and in the table below exist.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':'
        || text[16] != ':')
        return std::nullopt;
    struct Part
    {
        // Where the part starts, how many digits it has, the range it may take and the member that
        // receives it.
        std::size_t at, digits;
        int least, most;
        int LocalTime::*field;
    };
    const Part parts[] = {
        {0, 4, 1970, 9999, &LocalTime::year}, {5, 2, 1, 12, &LocalTime::month},   {8, 2, 1, 31, &LocalTime::day},
        {11, 2, 0, 23, &LocalTime::hour},     {14, 2, 0, 59, &LocalTime::minute}, {17, 2, 0, 60, &LocalTime::second},
    };
    LocalTime time;
    for (const Part& part : parts)
    {
        const auto value = Number(text.substr(part.at, part.digits), part.digits);
        if (!value || *value < static_cast<std::uint64_t>(part.least) || *value > static_cast<std::uint64_t>(part.most))
            return std::nullopt;
        time.*part.field = static_cast<int>(*value);
    }
    return time;
}

// A card's five fields; its answer and clause must be the card table's.
std::optional<CardAnswer> ParseCard(const std::string_view* fields)
{
    CardAnswer answer;
    // The limit matters beyond the number itself: the card indexes CARD_ANSWERS below, and the
    // tests for missing values stand first in the condition so that nothing empty is dereferenced.
    const auto card = Number32(fields[0], CARD_COUNT - 1);
    const auto object = ObjectNamed(fields[1]);
    const auto clause = Number32(fields[2], 2);
    const auto milliseconds = Number32(fields[3], UINT32_MAX);
    if (!card || !object || !clause || !milliseconds || *object != CARD_ANSWERS[*card]
        || static_cast<AnswerClause>(*clause) != CardClause(static_cast<int>(*card)))
        return std::nullopt;
    answer.card = *card;
    answer.answer = *object;
    answer.clause = static_cast<AnswerClause>(*clause);
    answer.milliseconds = *milliseconds;
    // No wrong clicks. Split would turn the empty field into one empty name, which ObjectNamed
    // would not find, and the card would be rejected.
    if (fields[4].empty())
        return answer;
    for (const std::string_view name : Split(fields[4], WRONG_SEPARATOR))
    {
        const auto token = ObjectNamed(name);
        // A click on the answer is never wrong.
        if (!token || *token == answer.answer || answer.wrong.size() == LOG_WRONG_KEPT)
            return std::nullopt;
        answer.wrong.push_back(*token);
    }
    return answer;
}

bool IsHeader(std::string_view line)
{
    return line.substr(0, HEADER_NAME.size()) == HEADER_NAME;
}

std::string_view WithoutLineEnd(std::string_view line)
{
    // The order matters: with "\r\n" the '\r' is last only once the '\n' is gone. Lines with
    // either ending thus parse alike.
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}
}

bool LocalTime::operator==(const LocalTime& other) const
{
    return year == other.year && month == other.month && day == other.day && hour == other.hour
           && minute == other.minute && second == other.second;
}

bool CardAnswer::operator==(const CardAnswer& other) const
{
    return card == other.card && answer == other.answer && clause == other.clause
           && milliseconds == other.milliseconds && wrong == other.wrong;
}

bool GameRecord::operator==(const GameRecord& other) const
{
    return when == other.when && seed == other.seed && score == other.score && cards == other.cards;
}

std::string FormatGameLine(const GameRecord& game)
{
    std::string line = FormatTime(game.when) + SEPARATOR + std::to_string(game.seed) + SEPARATOR
                       + std::to_string(game.score);
    for (const CardAnswer& card : game.cards)
    {
        // The separator after the time is written even when no wrong tokens follow, so each card
        // always fills five fields. ParseCard rejects more than LOG_WRONG_KEPT wrong tokens, so
        // the record must not hold more if it is to be read back.
        line += SEPARATOR + std::to_string(card.card) + SEPARATOR + std::string(ObjectName(card.answer)) + SEPARATOR
                + std::to_string(static_cast<int>(card.clause)) + SEPARATOR + std::to_string(card.milliseconds)
                + SEPARATOR;
        for (std::size_t i = 0; i < card.wrong.size(); ++i)
        {
            if (i > 0)
                line += WRONG_SEPARATOR;
            line += ObjectName(card.wrong[i]);
        }
    }
    return line;
}

std::optional<GameRecord> ParseGameLine(std::string_view line)
{
    const std::vector<std::string_view> fields = Split(WithoutLineEnd(line), SEPARATOR);
    if (fields.size() != LINE_FIELDS)
        return std::nullopt;
    GameRecord game;
    const auto when = ParseTime(fields[0]);
    const auto seed = Number32(fields[1], UINT32_MAX);
    const auto score = Number32(fields[2], BEST_POSSIBLE_SCORE);
    if (!when || !seed || !score)
        return std::nullopt;
    game.when = *when;
    game.seed = *seed;
    game.score = *score;
    // Each step moves to the first field of the next card: 3, 8, 13 and so on up to 123. The test
    // on the field count above guarantees that ParseCard finds all five.
    for (std::size_t at = GAME_FIELDS; at < LINE_FIELDS; at += CARD_FIELDS)
    {
        const auto card = ParseCard(&fields[at]);
        if (!card)
            return std::nullopt;
        game.cards.push_back(*card);
    }
    return game;
}

std::string FormatTrainingLog(const std::vector<GameRecord>& games)
{
    std::string text = std::string(TRAINING_LOG_HEADER) + '\n';
    for (const GameRecord& game : games)
        text += FormatGameLine(game) + '\n';
    return text;
}

bool ParseTrainingLog(std::string_view text, std::vector<GameRecord>& games)
{
    // Games are gathered here first, so the caller's list stays untouched when the header is
    // refused.
    std::vector<GameRecord> read;
    bool first = true;
    while (!text.empty())
    {
        const std::size_t end = text.find('\n');
        // A last line without its line end was cut short by the writer's end.
        if (end == std::string_view::npos)
            break;
        const std::string_view line = WithoutLineEnd(text.substr(0, end + 1));
        text.remove_prefix(end + 1);
        // Only the first line can be a header; a file without one is read as games from its first
        // line on.
        const bool header = first && IsHeader(line);
        first = false;
        if (header)
        {
            if (line != TRAINING_LOG_HEADER)
                return false;
            continue;
        }
        // A line that does not parse is passed over, and reading goes on with the next.
        if (auto game = ParseGameLine(line))
            read.push_back(std::move(*game));
    }
    games.insert(games.end(), read.begin(), read.end());
    return true;
}

std::vector<GameRecord> LoadTrainingLog(const CPlayerData& data)
{
    std::vector<std::uint8_t> bytes;
    std::vector<GameRecord> games;
    // Any other outcome, or a header of another version, gives an empty list; the caller cannot
    // tell these from a log without games.
    if (data.Read(TRAINING_LOG_NAME, MAX_LOG_BYTES, bytes) == ReadOutcome::Read)
        ParseTrainingLog(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), games);
    return games;
}

bool AppendToTrainingLog(CPlayerData& data, const GameRecord& game)
{
    std::vector<GameRecord> games;
    std::vector<std::uint8_t> bytes;
    // A file that cannot be read whole is kept as it is rather than replaced by a shorter log.
    const ReadOutcome read = data.Read(TRAINING_LOG_NAME, MAX_LOG_BYTES, bytes);
    // An outcome other than Read or Refused passes with an empty list, and the new game starts a
    // fresh log.
    if (read == ReadOutcome::Refused
        || (read == ReadOutcome::Read
            && !ParseTrainingLog(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), games)))
        return false;
    games.push_back(game);
    // The newest game is at the end, so the surplus is cut from the front.
    if (games.size() > LOG_GAMES_KEPT)
        games.erase(games.begin(), games.end() - LOG_GAMES_KEPT);
    const std::string text = FormatTrainingLog(games);
    // In plain sight, for the player to open in a spreadsheet.
    return data.Replace(TRAINING_LOG_NAME, std::vector<std::uint8_t>(text.begin(), text.end()), FileVisibility::Visible);
}

LocalTime LocalTimeNow()
{
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    if (local == nullptr)
        return {};
    // The C library counts years from 1900 and months from 0, hence the two corrections.
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_hour, local->tm_min, local->tm_sec};
}
