#pragma once

#include <filesystem>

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
struct RecordsEnvironment
{
    DataFolderHabit habit = DataFolderHabit::Xdg;
    std::filesystem::path xdgDataHome;
    std::filesystem::path home;
    std::filesystem::path localAppData;
};

// The folder that holds the records file of a copy of this kind; empty when it cannot be told.
std::filesystem::path RecordsFolder(CopyKind kind, const std::filesystem::path& executableFolder,
                                    const RecordsEnvironment& environment);
