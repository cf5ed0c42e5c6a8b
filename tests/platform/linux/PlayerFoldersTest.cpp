#include "platform/PlayerFolders.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

// The kind of copy and the player's data folder on Linux.

namespace
{
namespace fs = std::filesystem;

class PlayerFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("kutermik-folders-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directory(m_root);
    }

    void TearDown() override { fs::remove_all(m_root); }

    fs::path m_root;
};

TEST_F(PlayerFoldersTest, TheInstallersMarkerMakesACopyInstalled)
{
    EXPECT_EQ(ThisCopyKind(m_root), CopyKind::Portable);
    std::ofstream(m_root / INSTALLED_MARKER_NAME) << "installed\n";
    EXPECT_EQ(ThisCopyKind(m_root), CopyKind::Installed);
}

TEST_F(PlayerFoldersTest, AFolderNamedLikeTheMarkerIsNoMarker)
{
    fs::create_directory(m_root / INSTALLED_MARKER_NAME);
    EXPECT_EQ(ThisCopyKind(m_root), CopyKind::Portable);
}

TEST_F(PlayerFoldersTest, CreatesEveryMissingLevelPrivateAndLeavesExistingOnesAlone)
{
    fs::permissions(m_root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                | fs::perms::others_read | fs::perms::others_exec);
    const fs::perms before = fs::status(m_root).permissions();
    const fs::path data = m_root / ".local" / "share" / "kutermik";

    ASSERT_TRUE(CreateDataFolder(data));
    for (const fs::path& level : {m_root / ".local", m_root / ".local" / "share", data})
        EXPECT_EQ(fs::status(level).permissions(), fs::perms::owner_all) << level;
    EXPECT_EQ(fs::status(m_root).permissions(), before);

    // A second store finds the folder there.
    EXPECT_TRUE(CreateDataFolder(data));
}

TEST_F(PlayerFoldersTest, RefusesWhereAFileStandsInTheWay)
{
    std::ofstream(m_root / "share") << "not a folder";
    EXPECT_FALSE(CreateDataFolder(m_root / "share"));
    EXPECT_FALSE(CreateDataFolder(m_root / "share" / "kutermik"));
    EXPECT_FALSE(CreateDataFolder(""));
}
}
