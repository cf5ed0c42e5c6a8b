#include "platform/FileStore.hpp"
#include "records/RecordsTable.hpp"
#include "platform/PlayerFolders.hpp"
#include "support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Where the records file lives on Linux and what it keeps of the file system's own settings.

namespace
{
namespace fs = std::filesystem;

const RecordsTable THREE = {{120, u"Игрок"}, {7, u"Я"}, {4294967295u, u"Вася Пупкин"}};

class RecordsFileOnLinuxTest : public ::testing::Test
{
protected:
    CTestDataFolder m_file;
};

TEST_F(RecordsFileOnLinuxTest, StoresBesideTheRunningProgramAndLoadsBack)
{
    // The test programs are a portable copy, whose data folder is their own; no other test writes there.
    const fs::path self = fs::read_symlink("/proc/self/exe");
    ASSERT_EQ(ThisCopysDataFolder(), self.parent_path());
    CPlayerData data(ThisCopysDataFolder(), SystemFileReplacer());
    const fs::path path = self.parent_path() / "KTdatabase.ktb";
    fs::remove(path);

    ASSERT_TRUE(WriteRecordsFile(FormatRecordsText(THREE), data));
    const std::vector<std::uint8_t> expected = EncodeRecordsFile(FormatRecordsText(THREE));
    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ(std::vector<char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()),
              std::vector<char>(expected.begin(), expected.end()));
    RecordsTable table;
    EXPECT_TRUE(LoadRecords(data, table));
    EXPECT_EQ(table, THREE);
    fs::remove(path);
}

TEST_F(RecordsFileOnLinuxTest, FindsItsFolderAtAnyDepth)
{
    // The test program runs again from a folder whose path is far longer than 260 units.
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const fs::path top = self.parent_path() / "deep-records-folder";
    fs::remove_all(top);
    fs::path folder = top;
    for (int level = 0; level < 12; ++level)
        folder /= std::string(60, 'd');
    fs::create_directories(folder);
    fs::create_hard_link(self, folder / self.filename());

    const std::string command = (folder / self.filename()).string()
                                + " --gtest_filter=RecordsFileOnLinuxTest.StoresBesideTheRunningProgramAndLoadsBack";
    std::string output;
    FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    char chunk[256];
    while (fgets(chunk, sizeof chunk, child))
        output += chunk;
    const int status = pclose(child);
    fs::remove_all(top);

    EXPECT_GT(folder.native().size(), 700u);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

// What stands in the records file's place, made at the given path.
struct Stand_in
{
    const char* what;
    void (*make)(const fs::path& path);
};

const Stand_in NOT_REGULAR_FILES[] = {
    {"a named pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }},
    {"a link to a named pipe",
     [](const fs::path& path) {
         const fs::path pipe = path.parent_path() / "records-pipe";
         fs::remove(pipe);
         ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
         fs::create_symlink(pipe, path);
     }},
    {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
    {"a link to a device", [](const fs::path& path) { fs::create_symlink("/dev/null", path); }},
    {"a link to a folder",
     [](const fs::path& path) {
         const fs::path folder = path.parent_path() / "records-folder";
         fs::create_directory(folder);
         fs::create_directory_symlink(folder, path);
     }},
};

void RemoveStandIn(const fs::path& path)
{
    fs::remove_all(path);
    fs::remove(path.parent_path() / "records-pipe");
    fs::remove(path.parent_path() / "records-folder");
}

// Reads the records file on another thread; a read that still waits after some seconds is a fault, and
// the waiting open is then released by a writer so that the test can end.
bool ReadsWithoutWaiting(const fs::path& path, bool& read)
{
    std::future<bool> reading = std::async(std::launch::async, [&] {
        std::vector<std::uint8_t> bytes;
        return ReadWholeFile(path, 1u << 20, bytes);
    });
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
    {
        read = reading.get();
        return true;
    }
    const int writer = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (writer >= 0)
        close(writer);
    read = reading.get();
    return false;
}
}

TEST_F(RecordsFileOnLinuxTest, APipeAFolderOrADeviceInTheFilesPlaceIsRefusedAtOnce)
{
    const fs::path path = m_file.RecordsPath();
    for (const Stand_in& standIn : NOT_REGULAR_FILES)
    {
        SCOPED_TRACE(standIn.what);
        RemoveStandIn(path);
        standIn.make(path);

        bool read = true;
        // A read that waited would wait again below, for ever.
        ASSERT_TRUE(ReadsWithoutWaiting(path, read));
        EXPECT_FALSE(read);
        // The records screen's "damaged or lost" box follows from this answer, as for any unreadable file.
        RecordsTable table;
        EXPECT_FALSE(LoadRecords(m_file.Data(), table));
        EXPECT_TRUE(table.empty());
        EXPECT_TRUE(QualifiesForRecords(m_file.Data(), 0));
        RemoveStandIn(path);
    }
}

TEST_F(RecordsFileOnLinuxTest, ALinkToARecordsFileIsReadThroughIt)
{
    const fs::path path = m_file.RecordsPath();
    const fs::path real = path.parent_path() / "records-elsewhere.ktb";
    m_file.StoreRecords(THREE);
    fs::rename(path, real);
    fs::create_symlink(real, path);

    RecordsTable table;
    EXPECT_TRUE(LoadRecords(m_file.Data(), table));
    EXPECT_EQ(table, THREE);
    fs::remove(real);
}

TEST_F(RecordsFileOnLinuxTest, TheNewFileKeepsTheOldOnesReadAndWriteBitsWhenThePlayerCouldReadAndWriteIt)
{
    // A player's chmod 600 stays; an unreadable records file is replaced by one the player can read again, with
    // the usual bits; set-id, sticky and executable bits never pass on; a link gives way to a file.
    const fs::path path = m_file.RecordsPath();
    const fs::path real = path.parent_path() / "records-elsewhere.ktb";
    struct Case
    {
        const char* what;
        bool throughLink;
        fs::perms old;
        mode_t umask;
        fs::perms expected;
    };
    const fs::perms all = fs::perms::all | fs::perms::set_uid | fs::perms::set_gid | fs::perms::sticky_bit;
    const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
    const fs::perms usual = rw | fs::perms::group_read | fs::perms::others_read;
    const fs::perms readWriteAll = usual | fs::perms::group_write | fs::perms::others_write;
    const Case cases[] = {
        {"write-only, so unreadable", false, fs::perms::owner_write, 022, usual},
        {"set-id, sticky and executable", false, all, 022, readWriteAll},
        {"readable by all, a private umask", false, usual | fs::perms::group_write, 077, usual | fs::perms::group_write},
        {"owner-only, the usual umask", false, rw, 022, rw},
        {"a link to a set-id file", true, all, 022, readWriteAll},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        fs::remove(path);
        m_file.StoreRecords(THREE);
        if (c.throughLink)
        {
            fs::rename(path, real);
            fs::create_symlink(real, path);
        }
        fs::permissions(c.throughLink ? real : path, c.old);

        const mode_t savedMask = umask(c.umask);
        const bool stored = AddRecord(m_file.Data(), u"Гена", 999);
        umask(savedMask);
        ASSERT_TRUE(stored);
        EXPECT_FALSE(fs::is_symlink(path));
        EXPECT_EQ(fs::status(path).permissions(), c.expected);
        if (c.throughLink)
        {
            // The link's target is another file, which the store leaves as it was.
            EXPECT_EQ(fs::status(real).permissions(), c.old);
            fs::remove(real);
        }
    }
}

TEST_F(RecordsFileOnLinuxTest, AStoreRemovesTheTemporaryFilesOfKilledStoresOnly)
{
    const fs::path path = m_file.RecordsPath();
    const fs::path folder = path.parent_path();
    // A process that has ended, one that runs on, and this one.
    const pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const pid_t running = fork();
    ASSERT_GE(running, 0);
    if (running == 0)
    {
        pause();
        _exit(0);
    }

    const std::vector<fs::path> stale = {TemporaryPath(path, static_cast<std::uint64_t>(ended), 0),
                                         TemporaryPath(path, static_cast<std::uint64_t>(getpid()), 3),
                                         folder / "KTdatabase.ktb.99999999999.0.tmp"};
    const std::vector<fs::path> kept = {TemporaryPath(path, static_cast<std::uint64_t>(running), 0),
                                        folder / "KTdatabase.ktb.1.0.tmp.bak",
                                        folder / "KTdatabase.ktb.x.0.tmp",
                                        folder / "KTdatabase.ktb.bak",
                                        folder / "other.ktb.1.0.tmp"};
    for (const std::vector<fs::path>* files : {&stale, &kept})
        for (const fs::path& file : *files)
            std::ofstream(file) << "left";

    ASSERT_TRUE(AddRecord(m_file.Data(), u"Гена", 999));
    for (const fs::path& file : stale)
        EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept)
    {
        EXPECT_TRUE(fs::exists(file)) << file;
        fs::remove(file);
    }
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
    RecordsTable table;
    EXPECT_TRUE(LoadRecords(m_file.Data(), table));
    EXPECT_EQ(table, (RecordsTable{{999, u"Гена"}}));
}
