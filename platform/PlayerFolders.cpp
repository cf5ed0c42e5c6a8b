#include "platform/PlayerFolders.hpp"

#include "platform/FileStore.hpp"

#include <system_error>

// Set by the build option KUTERMIK_INSTALLED_COPY, which the packages turn on.
#ifndef KUTERMIK_INSTALLED_COPY
#define KUTERMIK_INSTALLED_COPY 0
#endif

CopyKind ThisCopyKind(const std::filesystem::path& executableFolder)
{
    if (KUTERMIK_INSTALLED_COPY)
        return CopyKind::Installed;
    std::error_code error;
    return std::filesystem::is_regular_file(executableFolder / INSTALLED_MARKER_NAME, error) ? CopyKind::Installed
                                                                                              : CopyKind::Portable;
}

namespace
{
// The program's own folder inside the player's data folder.
constexpr char XDG_FOLDER_NAME[] = "kutermik";
constexpr char WINDOWS_FOLDER_NAME[] = "Kutermik";

std::filesystem::path XdgDataFolder(const FolderEnvironment& environment)
{
    // A relative $XDG_DATA_HOME is invalid and is ignored, as is a relative $HOME. These are POSIX paths,
    // absolute when they start at the root, whatever system reads them.
    if (environment.xdgDataHome.has_root_directory())
        return environment.xdgDataHome / XDG_FOLDER_NAME;
    if (environment.home.has_root_directory())
        return environment.home / ".local" / "share" / XDG_FOLDER_NAME;
    return {};
}
}

std::filesystem::path DataFolder(CopyKind kind, const std::filesystem::path& executableFolder,
                                 const FolderEnvironment& environment)
{
    if (kind == CopyKind::Portable)
        return executableFolder;
    if (environment.habit == DataFolderHabit::Xdg)
        return XdgDataFolder(environment);
    if (environment.localAppData.empty())
        return {};
    return environment.localAppData / WINDOWS_FOLDER_NAME;
}

std::filesystem::path ThisCopysDataFolder()
{
    // The path type cuts at the system's own separators and needs no text conversion that could fail.
    std::filesystem::path executable;
    if (!ExecutablePath(executable))
        return {};
    const std::filesystem::path executableFolder = executable.parent_path();
    return DataFolder(ThisCopyKind(executableFolder), executableFolder, ThisFolderEnvironment());
}
