#include "training/TrainingLog.hpp"

#include "cards/Deal.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <iterator>

const char TRAINING_LOG_HEADER[] = "kutermik-training-log;3";

namespace
{
const std::string_view FORMAT_NAME = "kutermik-training-log";
// The headers of the versions this program reads; every one of them is rewritten in the current version.
const std::string_view OUR_HEADERS[] = {"kutermik-training-log;1", "kutermik-training-log;2",
                                        "kutermik-training-log;3"};
const std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

constexpr char SEPARATOR = ';';
constexpr char QUOTE = '"';
constexpr char WRONG_SEPARATOR = ' ';

// The fields of a line in each version: the game's (DATE;KIND;SEED;SCORE, without KIND in version 1), then the
// card's for each card (CARD;ANSWER;CLAUSE;MS;INPUT;WRONG, without INPUT before version 3).
struct LineLayout
{
    bool kind;
    bool input;
    std::size_t fields;
};
constexpr std::size_t CardFields(bool input)
{
    return input ? 6 : 5;
}
constexpr LineLayout LAYOUT_3 = {true, true, 4 + CardFields(true) * CARDS_PER_GAME};
constexpr LineLayout LAYOUT_2 = {true, false, 4 + CardFields(false) * CARDS_PER_GAME};
constexpr LineLayout LAYOUT_1 = {false, false, 3 + CardFields(false) * CARDS_PER_GAME};
// A spreadsheet pads every line with empty fields up to the widest line's count; beyond this many a line is not
// one of ours.
constexpr std::size_t MOST_FIELDS = 2 * LAYOUT_3.fields;

constexpr std::string_view SCORED_KIND = "game";
constexpr std::string_view PRACTICE_KIND = "practice";
constexpr std::string_view CLICK_INPUT = "click";
constexpr std::string_view KEY_INPUT = "key";

// Twenty-five cards each worth at most 6000 thousandths.
constexpr std::uint32_t BEST_POSSIBLE_SCORE = CARDS_PER_GAME * 6000;

// Far above 1001 lines of the longest kind (25 cards with LOG_WRONG_KEPT wrong tokens each, about 23 KB);
// a larger file is not one this program wrote, and is set aside whole without being read.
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
constexpr std::size_t INPUT_BYTES = 5;         // "click"
constexpr std::size_t WRONG_BYTES = LOG_WRONG_KEPT * OBJECT_NAME_BYTES + (LOG_WRONG_KEPT - 1);
// Blanks a line may end with.
constexpr std::size_t TRAILING_BLANKS = 16;
constexpr std::size_t LONGEST_LINE = DATE_BYTES + KIND_BYTES + NUMBER_BYTES + SCORE_BYTES
                                     + CARDS_PER_GAME
                                           * (CARD_NUMBER_BYTES + OBJECT_NAME_BYTES + CLAUSE_BYTES + NUMBER_BYTES
                                              + INPUT_BYTES + WRONG_BYTES)
                                     + 2 * LAYOUT_3.fields   // the quotes a spreadsheet may put round each field
                                     + (MOST_FIELDS - 1)     // the separators, padding included
                                     + TRAILING_BLANKS + 1;  // and a CR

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

std::optional<AnswerInput> InputNamed(std::string_view name)
{
    if (name == CLICK_INPUT)
        return AnswerInput::Click;
    if (name == KEY_INPUT)
        return AnswerInput::Key;
    if (name.empty())
        return AnswerInput::Unrecorded;
    return std::nullopt;
}

std::string_view InputName(AnswerInput input)
{
    return input == AnswerInput::Click ? CLICK_INPUT : input == AnswerInput::Key ? KEY_INPUT : std::string_view();
}

// A card's fields; its answer and clause must be the card table's. Without an INPUT field, a scored game's
// answers were clicks and a drill's are not recorded.
std::optional<CardAnswer> ParseCard(const std::string_view* fields, bool withInput, GameKind kind)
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
    const auto input = withInput ? InputNamed(fields[4])
                                 : (kind == GameKind::Scored ? AnswerInput::Click : AnswerInput::Unrecorded);
    if (!input)
        return std::nullopt;
    answer.input = *input;
    std::string_view wrong = fields[withInput ? 5 : 4];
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

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view WithoutLineEnd(std::string_view line)
{
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    while (!line.empty() && IsBlank(line.back()))
        line.remove_suffix(1);
    return line;
}

// A field without the double quotes a spreadsheet may have put round it.
std::string_view Unquoted(std::string_view field)
{
    if (field.size() >= 2 && field.front() == QUOTE && field.back() == QUOTE)
        return field.substr(1, field.size() - 2);
    return field;
}

// Whether a line begins with the format's name, as a header of any version does, quoted or not.
bool NamesTheFormat(std::string_view line)
{
    if (line.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK)
        line.remove_prefix(BYTE_ORDER_MARK.size());
    if (!line.empty() && line.front() == QUOTE)
        line.remove_prefix(1);
    return line.substr(0, FORMAT_NAME.size()) == FORMAT_NAME;
}

// Whether a line is the header of a version this program reads once a spreadsheet's additions are taken off:
// a byte order mark, quotes, and separators or blanks after the version.
bool IsOurHeader(std::string_view line)
{
    if (line.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK)
        line.remove_prefix(BYTE_ORDER_MARK.size());
    std::string bare;
    for (const char c : line)
    {
        if (c != QUOTE)
            bare += c;
    }
    while (!bare.empty() && (bare.back() == SEPARATOR || IsBlank(bare.back())))
        bare.pop_back();
    return std::find(std::begin(OUR_HEADERS), std::end(OUR_HEADERS), bare) != std::end(OUR_HEADERS);
}

// The game of a line's fields in one version's layout; the fields past the layout's are padding, empty.
std::optional<GameRecord> ParseFields(const std::string_view* fields, std::size_t count, const LineLayout& layout)
{
    if (count < layout.fields)
        return std::nullopt;
    for (std::size_t at = layout.fields; at < count; ++at)
    {
        if (!fields[at].empty())
            return std::nullopt;
    }
    std::size_t at = 0;
    const auto when = ParseTime(fields[at++]);
    const auto kind = layout.kind ? KindNamed(fields[at++]) : std::optional<GameKind>(GameKind::Scored);
    const auto seed = Number32(fields[at++], UINT32_MAX);
    if (!when || !kind || !seed)
        return std::nullopt;
    // A drill is not scored: its score is empty, and a scored game's is not.
    std::optional<std::uint32_t> score = 0;
    if (*kind == GameKind::Scored)
        score = Number32(fields[at], BEST_POSSIBLE_SCORE);
    else if (!fields[at].empty())
        score.reset();
    if (!score)
        return std::nullopt;
    ++at;
    GameRecord game;
    game.when = *when;
    game.kind = *kind;
    game.seed = *seed;
    game.score = *score;
    game.cards.reserve(CARDS_PER_GAME);
    for (; at < layout.fields; at += CardFields(layout.input))
    {
        auto card = ParseCard(&fields[at], layout.input, *kind);
        if (!card)
            return std::nullopt;
        game.cards.push_back(std::move(*card));
    }
    return game;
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
           && milliseconds == other.milliseconds && wrong == other.wrong && input == other.input;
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
                + SEPARATOR + std::string(InputName(card.input)) + SEPARATOR;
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
    const auto count = static_cast<std::size_t>(std::count(line.begin(), line.end(), SEPARATOR)) + 1;
    if (count > MOST_FIELDS)
        return std::nullopt;
    std::array<std::string_view, MOST_FIELDS> fields;
    for (std::size_t at = 0; at < count; ++at)
    {
        const std::size_t cut = line.find(SEPARATOR);
        fields[at] = Unquoted(line.substr(0, cut));
        line.remove_prefix(cut == std::string_view::npos ? line.size() : cut + 1);
    }
    // A first-version line has no kind where the others have one; a second-version line padded to a third's
    // width fails the third's layout at its first card.
    if (!KindNamed(fields[1]))
        return ParseFields(fields.data(), count, LAYOUT_1);
    if (auto game = ParseFields(fields.data(), count, LAYOUT_3))
        return game;
    return ParseFields(fields.data(), count, LAYOUT_2);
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
    while (size > 0)
    {
        // An LF right after a CR ends the same line, even when the two come in different pieces.
        if (m_afterCr && *data == '\n')
        {
            ++data;
            --size;
            m_afterCr = false;
            continue;
        }
        m_afterCr = false;
        const char* end = data;
        const char* last = data + size;
        while (end != last && *end != '\n' && *end != '\r')
            ++end;
        const std::size_t length = static_cast<std::size_t>(end - data);
        if (!m_overlong && m_line.size() + length > LONGEST_LINE)
        {
            m_overlong = true;
            std::string().swap(m_line);
        }
        if (!m_overlong)
            m_line.append(data, length);
        if (end == last)
            return;
        m_afterCr = *end == '\r';
        EndLine();
        data = end + 1;
        size -= length + 1;
    }
}

void CTrainingLogReader::End()
{
    if (m_overlong || !m_line.empty())
        EndLine();
    m_afterCr = false;
}

void CTrainingLogReader::EndLine()
{
    if (m_overlong)
    {
        ++m_unread;
        m_first = false;
    }
    else
    {
        Line(m_line);
    }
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
    // A header of another version, or one this program cannot make out, is a line it cannot read: the file is
    // set aside whole before it is rewritten.
    if (first && NamesTheFormat(line))
    {
        if (!IsOurHeader(line))
            ++m_unread;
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

std::size_t ParseTrainingLog(std::string_view text, std::vector<GameRecord>& games)
{
    CTrainingLogReader reader;
    reader.Read(text.data(), text.size());
    reader.End();
    std::vector<GameRecord> read = reader.TakeGames();
    games.insert(games.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    return reader.UnreadLines();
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

// Writes the log's text line by line, so that no more than one line of it is held at once.
bool WriteLog(const FileWrite& write, const std::vector<GameRecord>& games)
{
    const std::string header = std::string(TRAINING_LOG_HEADER) + '\n';
    if (!write(reinterpret_cast<const std::uint8_t*>(header.data()), header.size()))
        return false;
    std::string line;
    for (const GameRecord& game : games)
    {
        line = FormatGameLine(game);
        line += '\n';
        if (!write(reinterpret_cast<const std::uint8_t*>(line.data()), line.size()))
            return false;
    }
    return true;
}

// The log's read-add-replace, run while the data folder is locked.
LogWrite AddUnderLock(CPlayerData& data, const std::vector<GameRecord>& added, std::vector<GameRecord>& games)
{
    CTrainingLogReader reader;
    const ReadOutcome read = ReadLog(data, reader);
    games = reader.TakeGames();
    // A file that cannot be read is kept as it is rather than replaced by a shorter log.
    if (read == ReadOutcome::Refused)
        return LogWrite::Unreadable;
    games.insert(games.end(), added.begin(), added.end());
    if (games.size() > LOG_GAMES_KEPT)
        games.erase(games.begin(), games.end() - LOG_GAMES_KEPT);
    const FileContent text = [&games](const FileWrite& write) { return WriteLog(write, games); };
    // In plain sight, for the player to open in a spreadsheet. The player's lines that this program cannot read
    // stay in the old file, kept whole under another name, which costs no copy where the file system links.
    const bool aside = read == ReadOutcome::TooLarge || reader.UnreadLines() > 0;
    const bool written = aside ? data.ReplaceSettingAside(TRAINING_LOG_NAME, text, FileVisibility::Visible, SetAsideLogName)
                               : data.Replace(TRAINING_LOG_NAME, text, FileVisibility::Visible);
    if (written)
        return LogWrite::Written;
    games.erase(games.end() - static_cast<std::ptrdiff_t>(added.size()), games.end());
    return LogWrite::Unwritable;
}
}

std::vector<GameRecord> LoadTrainingLog(const CPlayerData& data)
{
    CTrainingLogReader reader;
    if (ReadLog(data, reader) != ReadOutcome::Read)
        return {};
    return reader.TakeGames();
}

LogWrite WriteToTrainingLog(CPlayerData& data, const std::vector<GameRecord>& added, std::vector<GameRecord>& games)
{
    if (data.PathOf(TRAINING_LOG_NAME).empty())
        return LogWrite::NoFolder;
    LogWrite outcome = LogWrite::Unwritable;
    bool ran = false;
    data.WhileLocked([&]() {
        ran = true;
        outcome = AddUnderLock(data, added, games);
        return outcome == LogWrite::Written;
    });
    // Without the lock the file is still read, unlocked, for the games it holds.
    if (!ran)
        games = LoadTrainingLog(data);
    return outcome;
}

bool AppendToTrainingLog(CPlayerData& data, const std::vector<GameRecord>& added)
{
    std::vector<GameRecord> games;
    return WriteToTrainingLog(data, added, games) == LogWrite::Written;
}

std::vector<GameRecord> GamesOfKind(const std::vector<GameRecord>& log, GameKind kind)
{
    std::vector<GameRecord> games;
    std::copy_if(log.begin(), log.end(), std::back_inserter(games),
                 [kind](const GameRecord& game) { return game.kind == kind; });
    return games;
}

void CTrainingLog::ReadOnce()
{
    if (m_read)
        return;
    m_read = true;
    std::vector<GameRecord> waiting(std::make_move_iterator(m_games.end() - static_cast<std::ptrdiff_t>(m_waiting)),
                                    std::make_move_iterator(m_games.end()));
    m_games = LoadTrainingLog(m_data);
    m_games.insert(m_games.end(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
}

const std::vector<GameRecord>& CTrainingLog::Games()
{
    ReadOnce();
    return m_games;
}

bool CTrainingLog::Add(GameRecord game)
{
    m_read = true;
    // The games read before are let go first: the file is read again under the lock, with what another copy of
    // the program added meanwhile, so a save holds the log's games once.
    std::vector<GameRecord> waiting(std::make_move_iterator(m_games.end() - static_cast<std::ptrdiff_t>(m_waiting)),
                                    std::make_move_iterator(m_games.end()));
    std::vector<GameRecord>().swap(m_games);
    waiting.push_back(std::move(game));
    if (waiting.size() > LOG_GAMES_KEPT)
        waiting.erase(waiting.begin());
    m_trouble = WriteToTrainingLog(m_data, waiting, m_games);
    if (m_trouble == LogWrite::Written)
    {
        m_waiting = 0;
        return true;
    }
    m_waiting = waiting.size();
    m_games.insert(m_games.end(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
    if (m_games.size() > LOG_GAMES_KEPT + m_waiting)
        m_games.erase(m_games.begin(), m_games.end() - static_cast<std::ptrdiff_t>(LOG_GAMES_KEPT + m_waiting));
    return false;
}

std::u16string CTrainingLog::TakeNotice()
{
    if (m_trouble == LogWrite::Written || m_told)
        return {};
    m_told = true;
    std::u16string why;
    switch (m_trouble)
    {
    case LogWrite::NoFolder:
        why = u"Система не сообщила, где хранить файлы игрока, поэтому журнал тренировок KTtraining.csv не "
              u"записывается.";
        break;
    case LogWrite::Unreadable:
        why = u"Журнал тренировок KTtraining.csv не удаётся прочитать (нет прав на чтение или на его месте "
              u"папка), поэтому программа его не перезаписывает.";
        break;
    default:
        why = u"Журнал тренировок KTtraining.csv не удаётся записать: файл только для чтения, занят другой "
              u"программой или диск заполнен.";
        break;
    }
    return why + u" Сыгранные игры и тренировки хранятся, пока программа открыта, и будут записаны, как только "
                 u"запись станет возможной.";
}

LocalTime LocalTimeNow()
{
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    if (local == nullptr)
        return {};
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_hour, local->tm_min, local->tm_sec};
}
