/*
 * Maps plain file names onto one data folder and runs reads, whole-file replacements and locked
 * updates there. An empty path stands for an unknown folder or name, and the reads and writes
 * check for it before touching the disk. Reads hand their success flag to Outcome, which looks at
 * the disk afterwards to explain a failure. Writes create the folder first and then go through the
 * shared replacer.
 */
#include "platform/PlayerData.hpp"

#include "platform/PlayerFolders.hpp"

#include <system_error>
#include <utility>

CPlayerData::CPlayerData(std::filesystem::path folder, CFileReplacer& replacer)
    : m_folder(std::move(folder)), m_replacer(replacer)
{
}

ReadOutcome CPlayerData::Read(const std::string& name, std::size_t maxSize, std::vector<std::uint8_t>& bytes) const
{
    const std::filesystem::path path = PathOf(name);
    return Outcome(name, !path.empty() && ReadWholeFile(path, maxSize, bytes), maxSize);
}

ReadOutcome CPlayerData::ReadInPieces(const std::string& name, std::size_t maxSize, const FilePiece& piece) const
{
    const std::filesystem::path path = PathOf(name);
    return Outcome(name, !path.empty() && ReadFileInPieces(path, maxSize, piece), maxSize);
}

bool CPlayerData::Replace(const std::string& name, const std::vector<std::uint8_t>& bytes, FileVisibility visibility)
{
    return Replace(
        name, [&bytes](const FileWrite& write) { return write(bytes.data(), bytes.size()); }, visibility);
}

bool CPlayerData::Replace(const std::string& name, const FileContent& content, FileVisibility visibility)
{
    // An installed copy's data folder does not exist on an account that has never played.
    const std::filesystem::path path = PathOf(name);
    return !path.empty() && CreateDataFolder(m_folder) && ReplaceFileWhole(path, content, m_replacer, visibility);
}

bool CPlayerData::ReplaceSettingAside(const std::string& name, const FileContent& content, FileVisibility visibility,
                                      const SetAsideName& asideName)
{
    const std::filesystem::path path = PathOf(name);
    if (path.empty() || !CreateDataFolder(m_folder))
        return false;
    std::filesystem::path aside;
    // Tries numbers from 1 up: Taken moves on to the next name, Made ends with success, and
    // another outcome gives up at once. The loop's own end comes when the unsigned number wraps
    // round to 0.
    const auto setAside = [&]() {
        // No count of names taken stops this: each is a directory entry, and there are only so many.
        for (unsigned number = 1; number != 0; ++number)
        {
            const std::filesystem::path candidate = PathOf(asideName(number));
            const CopyOutcome outcome = m_replacer.KeepCopy(path, candidate);
            // Remembered for undo, which must remove this copy and no other file.
            if (outcome == CopyOutcome::Made)
                aside = candidate;
            if (outcome != CopyOutcome::Taken)
                return outcome == CopyOutcome::Made;
        }
        return false;
    };
    // The copy was this store's own, made a moment ago: the old file is still in place.
    const auto undo = [&]() {
        std::error_code error;
        std::filesystem::remove(aside, error);
    };
    return ReplaceFileWhole(path, content, m_replacer, visibility, setAside, undo);
}

bool CPlayerData::WhileLocked(const std::function<bool()>& step)
{
    if (m_folder.empty() || !CreateDataFolder(m_folder))
        return false;
    // The lock is a local object, so it lives until step has returned.
    const CFolderLock lock(PathOf(DATA_FOLDER_LOCK_NAME), DATA_FOLDER_LOCK_BOUND_MS);
    return lock.Held() && step();
}

std::filesystem::path CPlayerData::PathOf(const std::string& name) const
{
    if (m_folder.empty() || name.empty())
        return {};
    return m_folder / name;
}

ReadOutcome CPlayerData::Outcome(const std::string& name, bool read, std::size_t maxSize) const
{
    if (read)
        return ReadOutcome::Read;
    // A link that leads nowhere is missing too: a write puts a file in its place.
    std::error_code error;
    const std::filesystem::path path = PathOf(name);
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // This must come before the not_found test: the status of an empty path is not_found as well,
    // and an unknown folder would pass for a missing file.
    if (path.empty())
        return ReadOutcome::Refused;
    if (status.type() == std::filesystem::file_type::not_found)
        return ReadOutcome::Missing;
    // When file_size fails it returns the largest possible value, which exceeds maxSize, so error
    // is tested after the comparison.
    if (status.type() == std::filesystem::file_type::regular && std::filesystem::file_size(path, error) > maxSize
        && !error)
        return ReadOutcome::TooLarge;
    return ReadOutcome::Refused;
}
