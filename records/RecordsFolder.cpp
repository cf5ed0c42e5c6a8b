#include "records/RecordsFolder.hpp"

namespace
{
// The program's own folder inside the player's data folder.
constexpr char XDG_FOLDER_NAME[] = "kutermik";
constexpr char WINDOWS_FOLDER_NAME[] = "Kutermik";

std::filesystem::path XdgDataFolder(const RecordsEnvironment& environment)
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

std::filesystem::path RecordsFolder(CopyKind kind, const std::filesystem::path& executableFolder,
                                    const RecordsEnvironment& environment)
{
    if (kind == CopyKind::Portable)
        return executableFolder;
    if (environment.habit == DataFolderHabit::Xdg)
        return XdgDataFolder(environment);
    if (environment.localAppData.empty())
        return {};
    return environment.localAppData / WINDOWS_FOLDER_NAME;
}
