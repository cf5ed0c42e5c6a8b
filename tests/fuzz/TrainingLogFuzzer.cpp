#include "cards/Deal.hpp"
#include "training/Progress.hpp"
#include "training/TrainingLog.hpp"
#include "platform/FileStore.hpp"
#include "platform/PlayerData.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

// Any bytes are taken as a training log's text. Read whole or in pieces it must give the same games; whatever
// is read must write and read back as the same games and add up to figures within their ranges; and a game
// added through a data folder must be the log's last, with the old file set aside whole when it held a line
// that could not be read.
namespace
{
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// The fuzzer's data folder, beside its copy of the program (run-fuzzer.sh runs a copy in a temporary folder).
const std::filesystem::path& DataFolder()
{
    static const std::filesystem::path folder = [] {
        std::filesystem::path program;
        Require(ExecutablePath(program));
        return program.parent_path() / "training-log-data";
    }();
    return folder;
}

struct Reading
{
    std::size_t unread;
    std::vector<GameRecord> games;
};

// Reads the text handed on in pieces of the given size.
Reading ReadInPieces(std::string_view text, std::size_t piece)
{
    CTrainingLogReader reader;
    for (std::size_t at = 0; at < text.size(); at += piece)
        reader.Read(text.data() + at, std::min(piece, text.size() - at));
    reader.End();
    return {reader.UnreadLines(), reader.TakeGames()};
}

void CheckFigures(const std::vector<GameRecord>& games)
{
    constexpr std::uint32_t BEST_POSSIBLE = 150000;
    const std::vector<AnswerBar> bars = LastGameBars(games);
    Require(bars.size() == (games.empty() ? 0 : CARDS_PER_GAME));
    const ScoreProgress scores = ScoresOfLastGames(games);
    Require(scores.scores.size() == std::min(games.size(), SCORE_CHART_GAMES));
    Require(scores.averages.size() == scores.scores.size());
    for (std::size_t i = 0; i < scores.scores.size(); ++i)
        Require(scores.scores[i] <= scores.best && scores.averages[i] <= scores.best && scores.best <= BEST_POSSIBLE);
    const TimeSpent spent = WhereTheTimeGoes(games);
    Require(spent.slowest.size() <= SLOWEST_CARDS_SHOWN);
    for (std::size_t i = 1; i < spent.slowest.size(); ++i)
        Require(spent.slowest[i - 1].milliseconds >= spent.slowest[i].milliseconds);
    const Totals totals = TotalsOf(games);
    Require(totals.games == games.size() && totals.meanScore <= BEST_POSSIBLE);
    Require(totals.answers == games.size() * CARDS_PER_GAME && totals.firstClickAnswers <= totals.answers);
    Require(!TenthsText(totals.meanScore).empty());
}

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void CheckAppending(std::string_view text, const Reading& reading)
{
    const std::filesystem::path& folder = DataFolder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / TRAINING_LOG_NAME, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    CPlayerData data(folder, SystemFileReplacer());

    GameRecord added = reading.games.empty() ? GameRecord() : reading.games.back();
    if (added.cards.empty())
    {
        added.when = {2026, 12, 17, 5, 3, 9};
        for (std::uint32_t card = 0; card < CARDS_PER_GAME; ++card)
            added.cards.push_back({card, CARD_ANSWERS[card], CardClause(static_cast<int>(card)), card * 100, {}});
    }
    added.seed ^= 1;
    // Whatever the file held, the game goes in: no content freezes the log.
    Require(AppendToTrainingLog(data, {added}));
    const std::vector<GameRecord> after = LoadTrainingLog(data);
    std::vector<GameRecord> expected = reading.games;
    expected.push_back(added);
    if (expected.size() > LOG_GAMES_KEPT)
        expected.erase(expected.begin(), expected.end() - LOG_GAMES_KEPT);
    Require(after == expected);
    const std::filesystem::path aside = folder / SetAsideLogName(1);
    Require(std::filesystem::exists(aside) == (reading.unread > 0));
    if (reading.unread > 0)
        Require(FileText(aside) == text);
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Reading whole = ReadInPieces(text, std::max<std::size_t>(size, 1));
    // Pieces of a size the input's first byte picks, so that lines and line ends fall across them.
    const Reading pieces = ReadInPieces(text, size == 0 ? 1 : data[0] % 61 + 1);
    Require(whole.unread == pieces.unread && whole.games == pieces.games);

    std::vector<GameRecord> parsed;
    Require(ParseTrainingLog(text, parsed) == whole.unread);
    Require(parsed == whole.games);
    Require(parsed.size() <= LOG_GAMES_KEPT);

    std::vector<GameRecord> again;
    Require(ParseTrainingLog(FormatTrainingLog(parsed), again) == 0 && again == parsed);
    for (const GameRecord& game : parsed)
        Require(FormatGameLine(game).size() < LOG_LINE_MAX_BYTES);
    CheckFigures(parsed);
    CheckAppending(text, whole);
    return 0;
}
