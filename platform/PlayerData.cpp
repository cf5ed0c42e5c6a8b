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
    return Outcome(name, !path.empty() && ReadWholeFile(path, maxSize, bytes));
}

ReadOutcome CPlayerData::ReadInPieces(const std::string& name, std::size_t maxSize, const FilePiece& piece) const
{
    const std::filesystem::path path = PathOf(name);
    return Outcome(name, !path.empty() && ReadFileInPieces(path, maxSize, piece));
}

bool CPlayerData::Replace(const std::string& name, const std::vector<std::uint8_t>& bytes, FileVisibility visibility)
{
    // An installed copy's data folder does not exist on an account that has never played.
    const std::filesystem::path path = PathOf(name);
    return !path.empty() && CreateDataFolder(m_folder) && ReplaceFileWhole(path, bytes, m_replacer, visibility);
}

bool CPlayerData::SetAside(const std::string& name, const std::string& newName)
{
    const std::filesystem::path path = PathOf(name);
    const std::filesystem::path newPath = PathOf(newName);
    std::error_code error;
    if (path.empty() || newPath.empty() || !m_replacer.MayReplace(path)
        || std::filesystem::symlink_status(newPath, error).type() != std::filesystem::file_type::not_found)
        return false;
    std::filesystem::rename(path, newPath, error);
    return !error;
}

std::filesystem::path CPlayerData::PathOf(const std::string& name) const
{
    if (m_folder.empty() || name.empty())
        return {};
    return m_folder / name;
}

ReadOutcome CPlayerData::Outcome(const std::string& name, bool read) const
{
    if (read)
        return ReadOutcome::Read;
    // A link that leads nowhere is missing too: a write puts a file in its place.
    std::error_code error;
    const std::filesystem::path path = PathOf(name);
    if (!path.empty() && std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found)
        return ReadOutcome::Missing;
    return ReadOutcome::Refused;
}
