#include "support/TestDataFolder.hpp"

#include "training/TrainingLog.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace
{
namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
}

fs::path NewTemporaryFolder()
{
    static std::atomic<unsigned> made{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    for (;;)
    {
        const fs::path folder = fs::temp_directory_path() / ("kutermik-test-" + std::to_string(getpid()) + "-"
                                                             + std::to_string(made++) + "-" + std::to_string(now));
        // create_directory answers false for a folder that is there already: another name is tried.
        if (fs::create_directory(folder))
            return folder;
    }
}

void RemoveTemporaryFolder(const fs::path& folder)
{
    std::error_code ignored;
    // Read-only files and folders a test made must be writable again before they can go.
    for (fs::recursive_directory_iterator entry(folder, ignored), end; !ignored && entry != end;
         entry.increment(ignored))
        fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder, ignored);
}

// The data folder lies one level inside the temporary folder, as the program's own folder lies inside the
// player's data folder; it exists from the start, as a portable copy's folder does.
CTestDataFolder::CTestDataFolder(CFileReplacer& replacer)
    : m_root(NewTemporaryFolder()), m_folder(m_root / "kutermik"), m_data(m_folder, replacer)
{
    fs::create_directory(m_folder);
}

CTestDataFolder::~CTestDataFolder()
{
    RemoveTemporaryFolder(m_root);
}

fs::path CTestDataFolder::LogPath() const
{
    return m_folder / TRAINING_LOG_NAME;
}

void CTestDataFolder::StoreRecords(const RecordsTable& table) const
{
    // Through the system's own replacer: a test's watched or failing one sees only what the program does.
    CPlayerData data(m_folder, SystemFileReplacer());
    ASSERT_TRUE(WriteRecordsFile(FormatRecordsText(table), data));
}

void CTestDataFolder::Put(const std::string& name, const std::string& bytes) const
{
    std::ofstream(m_folder / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::optional<std::vector<char>> CTestDataFolder::RecordsBytes() const
{
    const auto bytes = ReadFile(RecordsPath());
    if (!bytes)
        return std::nullopt;
    return std::vector<char>(bytes->begin(), bytes->end());
}

std::optional<std::string> CTestDataFolder::LogText() const
{
    return ReadFile(LogPath());
}
