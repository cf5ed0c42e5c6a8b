#include "platform/PlayerFolders.hpp"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace
{
// The data folder holds one player's records: nobody else reads or enters it.
constexpr mode_t DATA_FOLDER_MODE = 0700;

std::filesystem::path Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

bool IsFolder(const std::filesystem::path& path)
{
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}
}

FolderEnvironment ThisFolderEnvironment()
{
    FolderEnvironment environment;
    environment.habit = DataFolderHabit::Xdg;
    environment.xdgDataHome = Variable("XDG_DATA_HOME");
    environment.home = Variable("HOME");
    return environment;
}

bool CreateDataFolder(const std::filesystem::path& folder)
{
    if (folder.empty())
        return false;
    // Each missing level is made in turn, so every folder this creates gets the private mode.
    std::filesystem::path level;
    for (const std::filesystem::path& part : folder)
    {
        level /= part;
        if (mkdir(level.c_str(), DATA_FOLDER_MODE) != 0 && (errno != EEXIST || !IsFolder(level)))
            return false;
    }
    return IsFolder(folder);
}
