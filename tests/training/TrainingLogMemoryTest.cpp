// How much memory the training log's reader and writer take for the largest log they accept, counted by a
// replacement of the global operator new and delete that this test program alone carries.

#include "cards/Deal.hpp"
#include "training/TrainingLog.hpp"
#include "support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

namespace
{
// The bytes allocated and not yet freed, and the most of them since the last Restart.
std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};

// Every block carries its size in front, so delete knows what it frees.
constexpr std::size_t HEADER = alignof(std::max_align_t);

void* Allocate(std::size_t size)
{
    void* block = std::malloc(size + HEADER);
    if (block == nullptr)
        return nullptr;
    *static_cast<std::size_t*>(block) = size;
    const std::size_t live = g_live += size;
    std::size_t peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live))
    {
    }
    return static_cast<char*>(block) + HEADER;
}

void Free(void* pointer)
{
    if (pointer == nullptr)
        return;
    void* block = static_cast<char*>(pointer) - HEADER;
    g_live -= *static_cast<std::size_t*>(block);
    std::free(block);
}
}

void* operator new(std::size_t size)
{
    if (void* pointer = Allocate(size))
        return pointer;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
void operator delete(void* pointer) noexcept
{
    Free(pointer);
}
void operator delete[](void* pointer) noexcept
{
    Free(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept
{
    Free(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept
{
    Free(pointer);
}
void operator delete(void* pointer, const std::nothrow_t&) noexcept
{
    Free(pointer);
}
void operator delete[](void* pointer, const std::nothrow_t&) noexcept
{
    Free(pointer);
}

namespace
{
namespace fs = std::filesystem;

// The most the reader and writer may hold above what was held before they started.
constexpr std::size_t ALLOWED_BYTES = 2u << 20;

// The most they may hold for a log of more games than it keeps, which holds the games it keeps.
constexpr std::size_t FULL_LOG_ALLOWED_BYTES = 4u << 20;

// The most a log may weigh and still be read.
constexpr std::size_t LARGEST_LOG = 32u << 20;

// The bytes held at the most since the count started over.
class CPeakSince
{
public:
    CPeakSince() : m_start(g_live.load()) { g_peak = m_start; }
    std::size_t Above() const { return g_peak.load() - m_start; }

private:
    std::size_t m_start;
};

GameRecord AGame()
{
    GameRecord game;
    game.when = {2026, 12, 17, 5, 3, 9};
    game.seed = 7;
    game.score = 90000;
    for (const std::uint32_t card : DealFromSeed(7))
        game.cards.push_back({card, CARD_ANSWERS[card], CardClause(static_cast<int>(card)), 1500, {}});
    return game;
}

// The header, then one line of nothing but separators up to the largest size the log may have.
void WriteHostileLog(const fs::path& path, std::size_t size)
{
    std::ofstream file(path, std::ios::binary);
    const std::string header = std::string(TRAINING_LOG_HEADER) + "\n";
    file << header;
    const std::string chunk(1u << 20, ';');
    for (std::size_t left = size - header.size() - 1; left > 0;)
    {
        const std::size_t part = std::min(left, chunk.size());
        file.write(chunk.data(), static_cast<std::streamsize>(part));
        left -= part;
    }
    file << '\n';
}

TEST(TrainingLogMemory, ALineOfSeparatorsAsLargeAsTheLogMayBeCostsNoMoreThanAFewPiecesToReadAndAppend)
{
    CTestDataFolder folder;
    WriteHostileLog(folder.LogPath(), LARGEST_LOG);
    ASSERT_EQ(fs::file_size(folder.LogPath()), LARGEST_LOG);

    {
        const CPeakSince peak;
        EXPECT_TRUE(LoadTrainingLog(folder.Data()).empty());
        EXPECT_LT(peak.Above(), ALLOWED_BYTES);
    }
    const GameRecord game = AGame();
    {
        const CPeakSince peak;
        EXPECT_TRUE(AppendToTrainingLog(folder.Data(), {game}));
        EXPECT_LT(peak.Above(), ALLOWED_BYTES);
    }
    // The hostile file is kept whole under its new name; the log holds the new game alone.
    EXPECT_EQ(fs::file_size(folder.Folder() / SetAsideLogName(1)), LARGEST_LOG);
    EXPECT_EQ(LoadTrainingLog(folder.Data()), std::vector<GameRecord>{game});
}

TEST(TrainingLogMemory, TheCountSeesWhatIsHeld)
{
    // A check of the count itself: a log read whole is seen at its size.
    CTestDataFolder folder;
    WriteHostileLog(folder.LogPath(), 4u << 20);
    const CPeakSince peak;
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(folder.Data().Read(TRAINING_LOG_NAME, LARGEST_LOG, bytes), ReadOutcome::Read);
    EXPECT_GE(peak.Above(), 4u << 20);
}

TEST(TrainingLogMemory, ALogOfAsManyGamesAsFitInItsSizeKeepsOnlyTheLastThousandInMemory)
{
    CTestDataFolder folder;
    // The shortest valid lines: first-click answers of a few milliseconds, about 300 bytes a game.
    GameRecord game = AGame();
    for (CardAnswer& card : game.cards)
        card.milliseconds = 1;
    const std::string line = FormatGameLine(game) + "\n";
    {
        std::ofstream file(folder.LogPath(), std::ios::binary);
        file << TRAINING_LOG_HEADER << '\n';
        for (std::size_t size = 0; size + line.size() < LARGEST_LOG - 100; size += line.size())
            file << line;
    }
    ASSERT_GT(fs::file_size(folder.LogPath()), LARGEST_LOG - 1000);

    std::size_t peakLoading = 0;
    {
        const CPeakSince peak;
        EXPECT_EQ(LoadTrainingLog(folder.Data()).size(), LOG_GAMES_KEPT);
        peakLoading = peak.Above();
    }
    std::size_t peakAppending = 0;
    {
        const CPeakSince peak;
        EXPECT_TRUE(AppendToTrainingLog(folder.Data(), {AGame()}));
        peakAppending = peak.Above();
    }
    // The thousand games themselves take about a megabyte, and appending holds the new file's text as well.
    EXPECT_LT(peakLoading, FULL_LOG_ALLOWED_BYTES);
    EXPECT_LT(peakAppending, FULL_LOG_ALLOWED_BYTES);
    EXPECT_EQ(LoadTrainingLog(folder.Data()).back(), AGame());
}
TEST(TrainingLogMemory, ASaveOfTheLargestValidLogHoldsNoCopyOfItsText)
{
    // A thousand games, every card answered after 99 wrong tokens of the longest name: about 17 MB of text, which
    // a save writes line by line.
    CTestDataFolder folder;
    GameRecord heavy = AGame();
    for (CardAnswer& card : heavy.cards)
    {
        card.milliseconds = UINT32_MAX;
        card.wrong.assign(LOG_WRONG_KEPT, card.answer == ObjectCode::Armchair ? ObjectCode::Bottle : ObjectCode::Armchair);
    }
    {
        std::ofstream file(folder.LogPath(), std::ios::binary);
        file << TRAINING_LOG_HEADER << '\n';
        const std::string line = FormatGameLine(heavy) + "\n";
        for (std::size_t game = 0; game < LOG_GAMES_KEPT; ++game)
            file << line;
    }
    const std::size_t size = fs::file_size(folder.LogPath());
    ASSERT_GT(size, 16u << 20);
    // What a save may hold above what was held before it: the file's size and a small constant at most.
    const std::size_t allowed = size + ALLOWED_BYTES;

    std::size_t appending = 0;
    {
        const CPeakSince peak;
        EXPECT_TRUE(AppendToTrainingLog(folder.Data(), {AGame()}));
        appending = peak.Above();
    }
    CTrainingLog log(folder.Data());
    EXPECT_EQ(log.Games().size(), LOG_GAMES_KEPT);
    std::size_t adding = 0;
    {
        const CPeakSince peak;
        EXPECT_TRUE(log.Add(AGame()));
        adding = peak.Above();
    }
    EXPECT_LT(appending, allowed);
    EXPECT_LT(adding, allowed);
    EXPECT_EQ(log.Games().size(), LOG_GAMES_KEPT);
    EXPECT_EQ(LoadTrainingLog(folder.Data()).back(), AGame());
}
}
