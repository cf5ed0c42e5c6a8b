/*
 * Checks how a copy is told to be portable or installed, how its data folder is created, and which
 * home that folder's path starts from. Each test gets an empty scratch folder from the fixture,
 * removed again afterwards. The home test also changes the process's environment through a scoped
 * helper, so the old values are back before another test runs.
 */
#include "platform/PlayerFolders.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <string>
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
        // The process id keeps test programs running side by side apart. A killed run can leave a
        // folder under a reused id, so it is cleared first: create_directory would accept it with
        // its old contents.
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
    // Mode 0755 differs from the 0700 expected of new levels, so a change to the existing root
    // would show.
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
// Sets an environment variable, or unsets it, for the life of the object.
class CVariable
{
public:
    CVariable(const char* name, const char* value) : m_name(name)
    {
        // The text is copied because setenv and unsetenv may invalidate getenv's pointer. A
        // variable that was unset leaves m_old without a value, which the destructor tells apart
        // from an empty string.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~CVariable()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Not copied: the name must outlive the object, as a literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST_F(PlayerFoldersTest, WithoutHomeTheAccountsHomeFromThePasswordDatabaseStandsIn)
{
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    // Copied at once, since a later password lookup may overwrite getpwuid's static record.
    const fs::path accountHome = account->pw_dir;
    struct Case
    {
        const char* what;
        const char* home;
        fs::path expected;
    };
    const Case cases[] = {
        {"no HOME", nullptr, accountHome},
        {"an empty HOME", "", accountHome},
        {"a HOME of its own", "/somewhere/else", "/somewhere/else"},
    };
    // Unset so that the tester's own setting cannot decide the folder instead of HOME.
    const CVariable xdg("XDG_DATA_HOME", nullptr);
    for (const Case& c : cases)
    {
        const CVariable home("HOME", c.home);
        const FolderEnvironment environment = ThisFolderEnvironment();
        EXPECT_EQ(environment.home, c.expected) << c.what;
        EXPECT_EQ(DataFolder(CopyKind::Installed, m_root, environment), c.expected / ".local" / "share" / "kutermik")
            << c.what;
    }
}
}
