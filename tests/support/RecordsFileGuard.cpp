/*
 * Holds the bytes of the records file in memory while a test runs. The constructor reads the file
 * and then removes it; the destructor clears whatever the test left and writes the bytes back.
 */
#include "support/RecordsFileGuard.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
// A file that cannot be opened gives nothing, while an empty file gives an empty vector and so is
// put back as an empty file.
std::optional<std::vector<char>> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::vector<char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
}

CRecordsFileGuard::CRecordsFileGuard() : m_saved(ReadBytes(RecordsFilePath()))
{
    std::filesystem::remove(RecordsFilePath());
}

CRecordsFileGuard::~CRecordsFileGuard()
{
    const std::filesystem::path path = RecordsFilePath();
    std::error_code ignored; // a test may have made the file read-only, or left none
    // Write permission comes back first, because Windows refuses to remove a read-only file.
    std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove(path, ignored);
    if (m_saved)
    {
        std::ofstream file(path, std::ios::binary);
        file.write(m_saved->data(), static_cast<std::streamsize>(m_saved->size()));
    }
}

void CRecordsFileGuard::Store(const RecordsTable& table) const
{
    ASSERT_TRUE(WriteRecordsFile(FormatRecordsText(table), SystemFileReplacer()));
}

std::optional<std::vector<char>> CRecordsFileGuard::Bytes() const
{
    return ReadBytes(RecordsFilePath());
}
