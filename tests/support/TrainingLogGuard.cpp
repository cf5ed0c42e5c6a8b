/*
 * Keeps the training log's text in memory for the length of a test. The path is looked up once,
 * and reading, clearing and restoring all use that one.
 */
#include "support/TrainingLogGuard.hpp"

#include "game/TrainingLog.hpp"

#include <fstream>
#include <iterator>

namespace
{
std::optional<std::string> ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
}

// m_path is declared before m_saved and so is set first, which reading through it here depends on.
CTrainingLogGuard::CTrainingLogGuard() : m_path(TrainingLogPath()), m_saved(ReadText(m_path))
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

CTrainingLogGuard::~CTrainingLogGuard()
{
    std::error_code ignored; // a test may have made the file read-only, put a folder in its place, or left none
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                 ignored);
    // A folder that still holds files would defeat a plain remove.
    std::filesystem::remove_all(m_path, ignored);
    if (m_saved)
    {
        std::ofstream file(m_path, std::ios::binary);
        file << *m_saved;
    }
}

std::optional<std::string> CTrainingLogGuard::Text() const
{
    return ReadText(m_path);
}
