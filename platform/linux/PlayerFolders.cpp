#include "platform/PlayerFolders.hpp"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// The data folder holds one player's records: nobody else reads or enters it.
constexpr mode_t DATA_FOLDER_MODE = 0700;

std::filesystem::path Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

// The account's home folder as the password database gives it; empty when it has none.
std::filesystem::path AccountHome()
{
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd entry = {};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    return found != nullptr && found->pw_dir != nullptr ? std::filesystem::path(found->pw_dir) : std::filesystem::path();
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
    // A program started by a service manager or by cron may have no $HOME: the account's own home stands in.
    environment.home = Variable("HOME");
    if (environment.home.empty())
        environment.home = AccountHome();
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
