/*
 * Takes the root for player data from LOCALAPPDATA and creates a data folder on request, reporting
 * failure as an empty path or false.
 */
#include "platform/PlayerFolders.hpp"

#include <windows.h>

#include <string>
#include <system_error>

namespace
{
std::filesystem::path Variable(const wchar_t* name)
{
    // Asked without a buffer, the call counts the terminating null; the second call does not. A
    // value of 5 characters gives 6, then 5.
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0)
        return {};
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(name, value.data(), size);
    if (length == 0 || length >= size)
        return {};
    value.resize(length);
    return value;
}
}

FolderEnvironment ThisFolderEnvironment()
{
    FolderEnvironment environment;
    environment.habit = DataFolderHabit::LocalAppData;
    environment.localAppData = Variable(L"LOCALAPPDATA");
    return environment;
}

bool CreateDataFolder(const std::filesystem::path& folder)
{
    if (folder.empty())
        return false;
    // The folder inherits the player's profile permissions, which already keep other users out.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists is no error, so a repeated call succeeds too.
    return !error && std::filesystem::is_directory(folder, error);
}
