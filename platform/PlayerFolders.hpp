#pragma once

#include <filesystem>

// What the system and the build tell about where this copy keeps the player's data.

// How a copy of the program lives: a portable copy (an unpacked zip, a build folder) keeps its records beside
// the executable; an installed copy keeps them in the player's own data folder.
enum class CopyKind
{
    Portable,
    Installed,
};

// Which system's habit names the player's data folder.
enum class DataFolderHabit
{
    Xdg,          // $XDG_DATA_HOME, else $HOME/.local/share
    LocalAppData, // %LOCALAPPDATA%
};

// What the system tells about the player's folders; a variable that is not set is empty.
struct FolderEnvironment
{
    DataFolderHabit habit = DataFolderHabit::Xdg;
    std::filesystem::path xdgDataHome;
    std::filesystem::path home;
    std::filesystem::path localAppData;
};

// The file an installer lays beside the executable of an installed copy.
constexpr char INSTALLED_MARKER_NAME[] = "kutermik.installed";

// Installed when the build says so (the Linux packages) or the installer's marker lies in the executable's
// folder (the Windows installer); portable otherwise.
CopyKind ThisCopyKind(const std::filesystem::path& executableFolder);

// The environment variables that name the player's data folder on this system.
FolderEnvironment ThisFolderEnvironment();

// The folder that holds the player's files for a copy of this kind: the executable's own folder for a portable
// copy, the program's folder in the player's data folder for an installed one; empty when it cannot be told.
std::filesystem::path DataFolder(CopyKind kind, const std::filesystem::path& executableFolder,
                                 const FolderEnvironment& environment);

// The data folder of this running copy; empty when the executable's path or the data folder is unknown.
std::filesystem::path ThisCopysDataFolder();

// Creates the folder with any missing parents, each new one readable by the player alone where the system
// has such permissions; true when the folder is there.
bool CreateDataFolder(const std::filesystem::path& folder);
