#include "platform/FileStore.hpp"
#include "probes/StoreLoopTables.hpp"
#include "support/linux/ChildProcess.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

// A store killed at any moment leaves the records file whole, holding the table before the store or the one
// after it, and its temporary file lives no longer than until the next store.

namespace
{
namespace fs = std::filesystem;

constexpr int KILLS = 300;
// Kills stop early on a slow machine; each still checks the same.
constexpr auto TIME_LIMIT = std::chrono::seconds(30);
// The longest wait before a kill, in microseconds: about as long as a few stores take.
constexpr int LONGEST_DELAY = 20000;

bool LoadFrom(const fs::path& file, RecordsTable& table)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(file, 1u << 20, bytes))
        return false;
    std::u16string content;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2)
        content += static_cast<char16_t>(bytes[at] | bytes[at + 1] << 8);
    return DecodeRecordsFile(content) && ParseRecordsText(content, table);
}

// The process ids of the temporary files beside the records file.
std::vector<std::uint64_t> TemporaryOwners(const fs::path& records)
{
    std::vector<std::uint64_t> owners;
    for (const fs::directory_entry& entry : fs::directory_iterator(records.parent_path()))
    {
        std::uint64_t process = 0;
        if (IsTemporaryName(records, entry.path(), process))
            owners.push_back(process);
    }
    return owners;
}

bool IsOldOrNew(const RecordsTable& table)
{
    return table == STORE_LOOP_TABLES[0] || table == STORE_LOOP_TABLES[1];
}
}

TEST(RecordsStoreCrashTest, AStoreKilledAtAnyMomentLeavesTheOldTableOrTheNewAndNoLastingTemporaryFile)
{
    // The probe runs from a folder of its own, where its records file lives.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "store-crash-test";
    fs::remove_all(folder);
    fs::create_directory(folder);
    const fs::path probe = folder / "store-loop";
    fs::copy_file(KUTERMIK_STORE_LOOP_PROBE, probe);
    const fs::path records = folder / "KTdatabase.ktb";

    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> delay(0, LONGEST_DELAY);
    const auto start = std::chrono::steady_clock::now();
    int kills = 0;
    int leftBehind = 0;
    for (; kills < KILLS && std::chrono::steady_clock::now() - start < TIME_LIMIT; ++kills)
    {
        pid_t pid = 0;
        ASSERT_TRUE(StartProbe(probe, {"--loop"}, pid)) << "kill " << kills;
        usleep(static_cast<useconds_t>(delay(random)));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);

        RecordsTable table;
        EXPECT_TRUE(LoadFrom(records, table)) << "kill " << kills;
        EXPECT_TRUE(IsOldOrNew(table)) << "kill " << kills;
        // The killed run's first store removed what the run before it had left.
        const std::vector<std::uint64_t> owners = TemporaryOwners(records);
        for (const std::uint64_t owner : owners)
            EXPECT_EQ(owner, static_cast<std::uint64_t>(pid)) << "kill " << kills;
        leftBehind += owners.empty() ? 0 : 1;
        if (HasFailure())
            break;
    }
    std::cout << kills << " stores killed, " << leftBehind << " of them left a temporary file\n";
    EXPECT_GE(kills, 1);

    pid_t pid = 0;
    ASSERT_TRUE(StartProbe(probe, {"--once"}, pid));
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(TemporaryOwners(records).empty());
    RecordsTable table;
    EXPECT_TRUE(LoadFrom(records, table));
    EXPECT_EQ(table, STORE_LOOP_TABLES[0]);
    fs::remove_all(folder);
}
