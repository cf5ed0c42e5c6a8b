#pragma once

#include "platform/PlayerFolders.hpp"

#include <filesystem>

// The folder that holds the records file of a copy of this kind; empty when it cannot be told.
std::filesystem::path RecordsFolder(CopyKind kind, const std::filesystem::path& executableFolder,
                                    const RecordsEnvironment& environment);
