#pragma once

#include "platform/PlayerData.hpp"
#include "records/RecordsFile.hpp"
#include "training/TrainingLog.hpp"
#include "ui/Settings.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A data folder of the test's own: a new, empty folder in the system's temporary folder, removed with all it
// holds when the test ends, so that tests run side by side never share a file. The player's files are read
// and replaced through it as the program does, with the given replacer.
class CTestDataFolder
{
public:
    explicit CTestDataFolder(CFileReplacer& replacer = SystemFileReplacer());
    ~CTestDataFolder();

    CTestDataFolder(const CTestDataFolder&) = delete;
    CTestDataFolder& operator=(const CTestDataFolder&) = delete;

    // The service over the folder, as the screens get it.
    CPlayerData& Data() { return m_data; }
    const CPlayerData& Data() const { return m_data; }

    // The keepers of the training log and of the settings over the folder, as the screens get them: one each
    // for the test, as the program has one each for its run.
    CTrainingLog& Log() { return m_log; }
    CSettingsFile& SettingsFile() { return m_settings; }

    const std::filesystem::path& Folder() const { return m_folder; }
    std::filesystem::path RecordsPath() const { return m_folder / RECORDS_FILE_NAME; }
    std::filesystem::path LogPath() const;

    // Writes the records file as the program would for this table.
    void StoreRecords(const RecordsTable& table) const;

    // Writes these bytes as the named file, as something other than the program would.
    void Put(const std::string& name, const std::string& bytes) const;

    // The bytes of the records file now, or nothing when there is none.
    std::optional<std::vector<char>> RecordsBytes() const;

    // The text of the training log now, or nothing when there is none.
    std::optional<std::string> LogText() const;

private:
    std::filesystem::path m_root;
    std::filesystem::path m_folder;
    CPlayerData m_data;
    CTrainingLog m_log{m_data};
    CSettingsFile m_settings{m_data};
};

// A new, empty folder of this process's own in the system's temporary folder.
std::filesystem::path NewTemporaryFolder();

// Removes a folder and all it holds, whatever permissions a test left on what is inside.
void RemoveTemporaryFolder(const std::filesystem::path& folder);
