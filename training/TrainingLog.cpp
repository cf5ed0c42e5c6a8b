#include "training/TrainingLog.hpp"

#include "cards/Deal.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <iterator>

const char TRAINING_LOG_HEADER[] = "kutermik-training-log;2";

namespace
{
const std::string_view HEADER_NAME = "kutermik-training-log;";
// The first version's header: its logs are read and rewritten in the current version.
const std::string_view FIRST_VERSION_HEADER = "kutermik-training-log;1";

constexpr char SEPARATOR = ';';
constexpr char WRONG_SEPARATOR = ' ';
constexpr std::size_t GAME_FIELDS = 4; // DATE;KIND;SEED;SCORE
constexpr std::size_t CARD_FIELDS = 5;
constexpr std::size_t LINE_FIELDS = GAME_FIELDS + CARD_FIELDS * CARDS_PER_GAME;
// A first-version line has no KIND.
constexpr std::size_t FIRST_VERSION_LINE_FIELDS = LINE_FIELDS - 1;

constexpr std::string_view SCORED_KIND = "game";
constexpr std::string_view PRACTICE_KIND = "practice";

// Twenty-five cards each worth at most 6000 thousandths.
constexpr std::uint32_t BEST_POSSIBLE_SCORE = CARDS_PER_GAME * 6000;

// Far above 1001 lines of the longest kind (25 cards with LOG_WRONG_KEPT wrong tokens each, about 23 KB);
// a larger file is not one this program wrote and is left alone.
constexpr std::size_t MAX_LOG_BYTES = 32u << 20;

// Names of the objects in the order of their codes.
constexpr std::array<std::string_view, 5> OBJECT_NAMES = {"ghost", "mouse", "armchair", "bottle", "book"};

// The longest text of each field.
constexpr std::size_t DATE_BYTES = 19;
constexpr std::size_t KIND_BYTES = 8;          // "practice"
constexpr std::size_t NUMBER_BYTES = 10;       // a seed or a time, up to 4294967295
constexpr std::size_t SCORE_BYTES = 6;         // up to 150000
constexpr std::size_t CARD_NUMBER_BYTES = 2;   // up to 59
constexpr std::size_t OBJECT_NAME_BYTES = 8;   // "armchair"
constexpr std::size_t CLAUSE_BYTES = 1;
constexpr std::size_t WRONG_BYTES = LOG_WRONG_KEPT * OBJECT_NAME_BYTES + (LOG_WRONG_KEPT - 1);
constexpr std::size_t LONGEST_LINE = DATE_BYTES + KIND_BYTES + NUMBER_BYTES + SCORE_BYTES
                                     + CARDS_PER_GAME
                                           * (CARD_NUMBER_BYTES + OBJECT_NAME_BYTES + CLAUSE_BYTES + NUMBER_BYTES
                                              + WRONG_BYTES)
                                     + (LINE_FIELDS - 1) + 1; // the separators and a CR

std::string_view ObjectName(ObjectCode code)
{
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

// A plain decimal number of at most maxDigits digits, no sign and no spaces.
std::optional<std::uint64_t> Number(std::string_view text, std::size_t maxDigits = 10)
{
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
    const auto value = Number(text);
    if (!value || *value > largest)
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

std::string TwoDigits(int value)
{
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
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':'
        || text[16] != ':')
        return std::nullopt;
    struct Part
    {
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
    std::string_view wrong = fields[4];
    if (wrong.empty())
        return answer;
    if (wrong.size() > WRONG_BYTES)
        return std::nullopt;
    for (;;)
    {
        const std::size_t cut = wrong.find(WRONG_SEPARATOR);
        const auto token = ObjectNamed(wrong.substr(0, cut));
        // A click on the answer is never wrong.
        if (!token || *token == answer.answer || answer.wrong.size() == LOG_WRONG_KEPT)
            return std::nullopt;
        answer.wrong.push_back(*token);
        if (cut == std::string_view::npos)
            return answer;
        wrong.remove_prefix(cut + 1);
    }
}

std::optional<GameKind> KindNamed(std::string_view name)
{
    if (name == SCORED_KIND)
        return GameKind::Scored;
    if (name == PRACTICE_KIND)
        return GameKind::Practice;
    return std::nullopt;
}

bool IsHeader(std::string_view line)
{
    return line.substr(0, HEADER_NAME.size()) == HEADER_NAME;
}

std::string_view WithoutLineEnd(std::string_view line)
{
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}
}

const std::size_t LOG_LINE_MAX_BYTES = LONGEST_LINE;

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
    return when == other.when && seed == other.seed && score == other.score && cards == other.cards
           && kind == other.kind;
}

std::string FormatGameLine(const GameRecord& game)
{
    const bool practice = game.kind == GameKind::Practice;
    std::string line = FormatTime(game.when) + SEPARATOR + std::string(practice ? PRACTICE_KIND : SCORED_KIND)
                       + SEPARATOR + std::to_string(game.seed) + SEPARATOR
                       + (practice ? std::string() : std::to_string(game.score));
    for (const CardAnswer& card : game.cards)
    {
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
    line = WithoutLineEnd(line);
    // The fields are counted before any is looked at, so a line of separators costs one pass.
    if (line.size() > LONGEST_LINE)
        return std::nullopt;
    const auto separators = static_cast<std::size_t>(std::count(line.begin(), line.end(), SEPARATOR));
    const bool firstVersion = separators == FIRST_VERSION_LINE_FIELDS - 1;
    if (separators != LINE_FIELDS - 1 && !firstVersion)
        return std::nullopt;
    // A first-version line is read as the same line with the kind of a scored game.
    std::array<std::string_view, LINE_FIELDS> fields;
    for (std::size_t at = 0; at < LINE_FIELDS; ++at)
    {
        if (at == 1 && firstVersion)
        {
            fields[at] = SCORED_KIND;
            continue;
        }
        const std::size_t cut = line.find(SEPARATOR);
        fields[at] = line.substr(0, cut);
        line.remove_prefix(cut == std::string_view::npos ? line.size() : cut + 1);
    }
    GameRecord game;
    const auto when = ParseTime(fields[0]);
    const auto kind = KindNamed(fields[1]);
    const auto seed = Number32(fields[2], UINT32_MAX);
    if (!when || !kind || !seed)
        return std::nullopt;
    // A drill is not scored: its score is empty, and a scored game's is not.
    std::optional<std::uint32_t> score = 0;
    if (*kind == GameKind::Scored)
        score = Number32(fields[3], BEST_POSSIBLE_SCORE);
    else if (!fields[3].empty())
        score.reset();
    if (!score)
        return std::nullopt;
    game.when = *when;
    game.kind = *kind;
    game.seed = *seed;
    game.score = *score;
    game.cards.reserve(CARDS_PER_GAME);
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

void CTrainingLogReader::Read(const char* data, std::size_t size)
{
    while (size > 0 && !m_foreign)
    {
        const char* end = static_cast<const char*>(std::memchr(data, '\n', size));
        const std::size_t length = end == nullptr ? size : static_cast<std::size_t>(end - data);
        if (!m_overlong && m_line.size() + length > LONGEST_LINE)
        {
            // The line's start, before it is let go, tells whether it is a header naming another version.
            if (m_first && IsHeader(m_line + std::string(data, std::min(length, HEADER_NAME.size()))))
                m_foreign = true;
            m_overlong = true;
            std::string().swap(m_line);
        }
        if (!m_overlong)
            m_line.append(data, length);
        if (end == nullptr)
            return;
        if (m_overlong)
        {
            if (!m_foreign)
                ++m_unread;
            m_overlong = false;
            m_first = false;
        }
        else
        {
            Line(m_line);
            m_line.clear();
        }
        data = end + 1;
        size -= length + 1;
    }
}

void CTrainingLogReader::End()
{
    if (m_overlong && !m_foreign)
        ++m_unread;
    else if (!m_line.empty() && !m_foreign)
        Line(m_line);
    m_overlong = false;
    m_line.clear();
}

std::vector<GameRecord> CTrainingLogReader::TakeGames()
{
    std::vector<GameRecord> games(std::make_move_iterator(m_games.begin()), std::make_move_iterator(m_games.end()));
    m_games.clear();
    return games;
}

void CTrainingLogReader::Line(std::string_view line)
{
    line = WithoutLineEnd(line);
    const bool first = m_first;
    m_first = false;
    if (first && IsHeader(line))
    {
        m_foreign = line != TRAINING_LOG_HEADER && line != FIRST_VERSION_HEADER;
        return;
    }
    if (line.empty())
        return;
    auto game = ParseGameLine(line);
    if (!game)
    {
        ++m_unread;
        return;
    }
    m_games.push_back(std::move(*game));
    if (m_games.size() > LOG_GAMES_KEPT)
        m_games.pop_front();
}

bool ParseTrainingLog(std::string_view text, std::vector<GameRecord>& games)
{
    CTrainingLogReader reader;
    reader.Read(text.data(), text.size());
    reader.End();
    if (reader.Foreign())
        return false;
    std::vector<GameRecord> read = reader.TakeGames();
    games.insert(games.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    return true;
}

std::string SetAsideLogName(unsigned number)
{
    return "KTtraining-old-" + std::to_string(number) + ".csv";
}

namespace
{
// Reads the log through the reader; the outcome of the reading.
ReadOutcome ReadLog(const CPlayerData& data, CTrainingLogReader& reader)
{
    const ReadOutcome read = data.ReadInPieces(
        TRAINING_LOG_NAME, MAX_LOG_BYTES,
        [&reader](const std::uint8_t* bytes, std::size_t size) { reader.Read(reinterpret_cast<const char*>(bytes), size); });
    reader.End();
    return read;
}

// Set-aside logs beyond this many are not made: the log is then left as it is.
constexpr unsigned SET_ASIDE_LOGS = 1000;
}

std::vector<GameRecord> LoadTrainingLog(const CPlayerData& data)
{
    CTrainingLogReader reader;
    if (ReadLog(data, reader) != ReadOutcome::Read || reader.Foreign())
        return {};
    return reader.TakeGames();
}

bool AppendToTrainingLog(CPlayerData& data, const std::vector<GameRecord>& added)
{
    CTrainingLogReader reader;
    // A file that cannot be read whole is kept as it is rather than replaced by a shorter log.
    const ReadOutcome read = ReadLog(data, reader);
    if (read == ReadOutcome::Refused || (read == ReadOutcome::Read && reader.Foreign()))
        return false;
    std::vector<GameRecord> games = read == ReadOutcome::Read ? reader.TakeGames() : std::vector<GameRecord>();
    games.insert(games.end(), added.begin(), added.end());
    if (games.size() > LOG_GAMES_KEPT)
        games.erase(games.begin(), games.end() - LOG_GAMES_KEPT);
    const std::string text = FormatTrainingLog(games);

    // The player's lines that this program cannot read stay in the old file, renamed, which costs no copy
    // however large it is.
    std::string aside;
    if (read == ReadOutcome::Read && reader.UnreadLines() > 0)
    {
        for (unsigned number = 1; number <= SET_ASIDE_LOGS && aside.empty(); ++number)
        {
            std::vector<std::uint8_t> none;
            if (data.Read(SetAsideLogName(number), 0, none) == ReadOutcome::Missing)
                aside = SetAsideLogName(number);
        }
        if (aside.empty() || !data.SetAside(TRAINING_LOG_NAME, aside))
            return false;
    }
    // In plain sight, for the player to open in a spreadsheet.
    if (data.Replace(TRAINING_LOG_NAME, std::vector<std::uint8_t>(text.begin(), text.end()), FileVisibility::Visible))
        return true;
    if (!aside.empty())
        static_cast<void>(data.SetAside(aside, TRAINING_LOG_NAME));
    return false;
}

std::vector<GameRecord> GamesOfKind(const std::vector<GameRecord>& log, GameKind kind)
{
    std::vector<GameRecord> games;
    std::copy_if(log.begin(), log.end(), std::back_inserter(games),
                 [kind](const GameRecord& game) { return game.kind == kind; });
    return games;
}

bool LogGame(CPlayerData& data, std::vector<GameRecord>& waiting, GameRecord game)
{
    waiting.push_back(std::move(game));
    if (AppendToTrainingLog(data, waiting))
    {
        waiting.clear();
        return true;
    }
    if (waiting.size() > LOG_GAMES_KEPT)
        waiting.erase(waiting.begin());
    return false;
}

LocalTime LocalTimeNow()
{
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    if (local == nullptr)
        return {};
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_hour, local->tm_min, local->tm_sec};
}
