// The player's files worked by real processes: a rewrite that sets the old log aside, killed at any moment, and
// two copies of the program finishing games on one data folder side by side.

#include "probes/PlayerFilesLoop.hpp"
#include "records/RecordsTable.hpp"
#include "support/linux/ChildProcess.hpp"
#include "training/TrainingLog.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <set>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// The probe runs from a folder of its own, where its files live, as a portable copy's do.
class PlayerFilesProcessesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::read_symlink("/proc/self/exe").parent_path()
                   / ("player-files-test-" + std::to_string(getpid()));
        fs::remove_all(m_folder);
        fs::create_directory(m_folder);
        m_probe = m_folder / "player-files-probe";
        fs::copy_file(KUTERMIK_PLAYER_FILES_PROBE, m_probe);
    }

    void TearDown() override { fs::remove_all(m_folder); }

    std::string Text(const fs::path& path) const
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    fs::path m_folder;
    fs::path m_probe;
};

constexpr int KILLS = 150;
// The longest wait before a kill, in microseconds: about as long as a few rounds take.
constexpr int LONGEST_DELAY = 20000;

TEST_F(PlayerFilesProcessesTest, ARewriteThatSetsTheOldLogAsideKilledAtAnyMomentLeavesTheOldLogOrTheNew)
{
    const std::string old = UnreadableLog();
    const std::string rewritten = FormatTrainingLog({LoopGame(1), LoopGame(2)});
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> delay(0, LONGEST_DELAY);
    int oldLeft = 0;
    for (int kill = 0; kill < KILLS; ++kill)
    {
        pid_t pid = 0;
        ASSERT_TRUE(StartProbe(m_probe, {"set-aside-loop"}, pid)) << "kill " << kill;
        usleep(static_cast<useconds_t>(delay(random)));
        ::kill(pid, SIGKILL);
        WaitForExit(pid);

        const std::string log = Text(m_folder / TRAINING_LOG_NAME);
        EXPECT_TRUE(log == old || log == rewritten) << "kill " << kill;
        oldLeft += log == old ? 1 : 0;
        // A set-aside log is the old one whole, or not there.
        for (unsigned number = 1; fs::exists(m_folder / SetAsideLogName(number)); ++number)
            EXPECT_TRUE(Text(m_folder / SetAsideLogName(number)) == old) << "kill " << kill;
        if (HasFailure())
            break;
    }
    std::cout << KILLS << " rewrites killed, " << oldLeft << " of them before the new log took the old one's place\n";
}

TEST_F(PlayerFilesProcessesTest, TwoCopiesFinishingGamesSideBySideLoseNoGameAndNoRecord)
{
    constexpr unsigned GAMES = 80;
    pid_t copies[2] = {};
    ASSERT_TRUE(SpawnProbe(m_probe, {"games", "1", std::to_string(GAMES)}, copies[0]));
    ASSERT_TRUE(SpawnProbe(m_probe, {"games", "2", std::to_string(GAMES)}, copies[1]));
    std::ofstream(m_folder / "go") << "go";
    EXPECT_EQ(WaitForExit(copies[0]), 0);
    EXPECT_EQ(WaitForExit(copies[1]), 0);

    CPlayerData data(m_folder, SystemFileReplacer());
    std::set<std::uint32_t> seeds;
    for (const GameRecord& game : LoadTrainingLog(data))
        seeds.insert(game.seed);
    std::set<std::uint32_t> expected;
    for (const std::uint32_t tag : {1u, 2u})
    {
        for (unsigned k = 0; k < GAMES; ++k)
            expected.insert(tag * SEEDS_PER_COPY + k);
    }
    EXPECT_EQ(seeds, expected);
    RecordsTable table;
    ASSERT_TRUE(LoadRecords(data, table));
    std::set<std::u16string> names;
    for (const Record& record : table)
        names.insert(record.name);
    EXPECT_EQ(names, (std::set<std::u16string>{u"1-1", u"1-2", u"1-3", u"1-4", u"1-5", u"2-1", u"2-2", u"2-3",
                                                u"2-4", u"2-5"}));
}
}
