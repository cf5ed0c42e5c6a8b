/*
 * Checks the rule that picks the folder for the player's data from the kind of copy, the
 * executable's folder and a set of environment values. The values are passed in as a
 * FolderEnvironment, so the Linux and Windows rules can both be tested on one system without
 * touching real variables. An empty path stands for "unknown" in the results.
 */
#include "platform/PlayerFolders.hpp"

#include <gtest/gtest.h>

namespace
{
namespace fs = std::filesystem;

// One row of the table; "what" is printed when the row fails.
struct FolderCase
{
    const char* what;
    CopyKind kind;
    FolderEnvironment environment;
    fs::path expected;
};

const fs::path EXECUTABLE_FOLDER = "/opt/games/kutermik";

// An empty string stands for a variable that is not set; the local app data field is left empty.
FolderEnvironment Xdg(const char* dataHome, const char* home)
{
    return {DataFolderHabit::Xdg, dataHome, home, {}};
}

FolderEnvironment Windows(const char* localAppData)
{
    // The Linux variables may be set under Wine too; a Windows copy never looks at them.
    return {DataFolderHabit::LocalAppData, "/xdg", "/home/player", localAppData};
}

TEST(DataFolderTest, PortableBesideTheExecutableInstalledInThePlayersDataFolder)
{
    // An installed copy takes the first usable base folder and adds the program's name. A relative
    // path is not usable: "data" is passed over for HOME, and a relative HOME leaves nothing,
    // hence the empty path. The Windows result is joined with "/" so that the expected separator
    // suits the system the test runs on.
    const FolderCase cases[] = {
        {"portable ignores the data folder", CopyKind::Portable, Xdg("/xdg", "/home/player"), EXECUTABLE_FOLDER},
        {"portable on Windows too", CopyKind::Portable, Windows("C:\\Users\\P\\AppData\\Local"), EXECUTABLE_FOLDER},
        {"XDG_DATA_HOME wins over HOME", CopyKind::Installed, Xdg("/data/p", "/home/player"), "/data/p/kutermik"},
        {"no XDG_DATA_HOME: the default under HOME", CopyKind::Installed, Xdg("", "/home/player"),
         "/home/player/.local/share/kutermik"},
        {"a relative XDG_DATA_HOME is ignored", CopyKind::Installed, Xdg("data", "/home/player"),
         "/home/player/.local/share/kutermik"},
        {"neither variable: unknown", CopyKind::Installed, Xdg("", ""), ""},
        {"a relative HOME: unknown", CopyKind::Installed, Xdg("", "player"), ""},
        {"LOCALAPPDATA on Windows", CopyKind::Installed, Windows("C:\\Users\\P\\AppData\\Local"),
         fs::path("C:\\Users\\P\\AppData\\Local") / "Kutermik"},
        {"no LOCALAPPDATA: unknown, never the XDG folder", CopyKind::Installed, Windows(""), ""},
    };
    for (const FolderCase& c : cases)
        EXPECT_EQ(DataFolder(c.kind, EXECUTABLE_FOLDER, c.environment), c.expected) << c.what;
}

TEST(DataFolderTest, APortableCopyWhoseFolderIsUnknownHasNone)
{
    // The data folder variables are set here, yet a portable copy must not fall back on them.
    EXPECT_EQ(DataFolder(CopyKind::Portable, "", Xdg("/xdg", "/home/player")), fs::path());
}
}
