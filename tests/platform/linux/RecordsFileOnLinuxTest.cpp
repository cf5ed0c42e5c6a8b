#include "records/RecordsTable.hpp"
#include "support/RecordsFileGuard.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

// Where the records file lives on Linux and what it keeps of the file system's own settings.

namespace
{
namespace fs = std::filesystem;

const RecordsTable THREE = {{120, u"Игрок"}, {7, u"Я"}, {4294967295u, u"Вася Пупкин"}};

class RecordsFileOnLinuxTest : public ::testing::Test
{
protected:
    CRecordsFileGuard m_file;
};

TEST_F(RecordsFileOnLinuxTest, StoresBesideTheRunningProgramAndLoadsBack)
{
    const fs::path self = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(RecordsFilePath(), self.parent_path() / "KTdatabase.ktb");

    ASSERT_TRUE(WriteRecordsFile(FormatRecordsText(THREE)));
    const std::vector<std::uint8_t> expected = EncodeRecordsFile(FormatRecordsText(THREE));
    EXPECT_EQ(m_file.Bytes(), std::vector<char>(expected.begin(), expected.end()));
    RecordsTable table;
    EXPECT_TRUE(LoadRecords(table));
    EXPECT_EQ(table, THREE);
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

TEST_F(RecordsFileOnLinuxTest, TheReplacedFileKeepsItsPermissions)
{
    m_file.Store(THREE);
    const fs::perms chosen = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    fs::permissions(RecordsFilePath(), chosen);

    ASSERT_TRUE(AddRecord(u"Гена", 999));
    EXPECT_EQ(fs::status(RecordsFilePath()).permissions(), chosen);
}
}
