#pragma once

#include "records/RecordsFolder.hpp"

#include <filesystem>

// What the system and the build tell about where this copy keeps the player's data.

// The file an installer lays beside the executable of an installed copy.
constexpr char INSTALLED_MARKER_NAME[] = "kutermik.installed";

// Installed when the build says so (the Linux packages) or the installer's marker lies in the executable's
// folder (the Windows installer); portable otherwise.
CopyKind ThisCopyKind(const std::filesystem::path& executableFolder);

// The environment variables that name the player's data folder on this system.
RecordsEnvironment ThisRecordsEnvironment();

// Creates the folder with any missing parents, each new one readable by the player alone where the system
// has such permissions; true when the folder is there.
bool CreateDataFolder(const std::filesystem::path& folder);
