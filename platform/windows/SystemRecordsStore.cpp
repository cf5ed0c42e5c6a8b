/*
 * Reads whole files, and replaces a file by writing a temporary one beside it, so the target
 * changes only at the final move. The steps share one handle: CreateTemporary opens it,
 * WriteTemporary and FlushTemporary use it, and CloseTemporary gives it up before MoveTemporary
 * renames the file. DiscardTemporary cleans up when a step fails after the file was made.
 * SystemFileReplacer returns the same object to all callers, so one replacement must end before
 * another begins.
 */
#include "platform/RecordsStore.hpp"

#include <windows.h>

#include <string>

namespace
{
// What GetModuleFileNameW is offered first; the buffer doubles until the whole path fits.
constexpr DWORD FIRST_PATH_BUFFER = MAX_PATH;

// Names tried for the temporary file before giving up (a killed run may have left some behind).
constexpr int TEMPORARY_NAME_ATTEMPTS = 100;

// ReadFile and WriteFile move at most this much in one call.
constexpr std::size_t LARGEST_TRANSFER = 1u << 30;

bool WriteAll(HANDLE file, const std::uint8_t* data, std::size_t size)
{
    while (size > 0)
    {
        DWORD written = 0;
        // The count is a DWORD, so larger sizes go in parts: 2.5 GiB is written as 1, 1 and 0.5
        // GiB.
        const DWORD part = static_cast<DWORD>(size < LARGEST_TRANSFER ? size : LARGEST_TRANSFER);
        if (!WriteFile(file, data, part, &written, nullptr) || written == 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool ReadAll(HANDLE file, std::uint8_t* data, std::size_t size)
{
    while (size > 0)
    {
        DWORD got = 0;
        const DWORD part = static_cast<DWORD>(size < LARGEST_TRANSFER ? size : LARGEST_TRANSFER);
        // A read that succeeds with zero bytes means the file ended early; without this test the
        // loop would never finish.
        if (!ReadFile(file, data, part, &got, nullptr) || got == 0)
            return false;
        data += got;
        size -= got;
    }
    return true;
}

class CWin32FileReplacer : public CFileReplacer
{
public:
    bool MayReplace(const std::filesystem::path& target) override
    {
        const DWORD attributes = GetFileAttributesW(target.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
        {
            const DWORD error = GetLastError();
            // A target that does not exist yet may be created. Other errors, such as denied
            // access, count as a refusal.
            return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        }
        return (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0;
    }

    bool CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) override
    {
        // The process id keeps two running copies apart: process 42 replacing a.dat tries
        // a.dat.42.0.tmp, then a.dat.42.1.tmp. Staying in the target's folder keeps the move on
        // one volume.
        const std::wstring stem = target.filename().wstring() + L"." + std::to_wstring(GetCurrentProcessId()) + L".";
        for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt)
        {
            const std::filesystem::path candidate = target.parent_path() / (stem + std::to_wstring(attempt) + L".tmp");
            // Created hidden, so the records file stays hidden once this takes its place.
            m_file = CreateFileW(candidate.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_HIDDEN, nullptr);
            // CREATE_NEW refuses a name already taken, the one failure that another number can
            // cure.
            if (m_file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS)
                continue;
            if (m_file == INVALID_HANDLE_VALUE)
                return false;
            temporary = candidate;
            return true;
        }
        return false;
    }

    bool WriteTemporary(const std::vector<std::uint8_t>& bytes) override
    {
        return WriteAll(m_file, bytes.data(), bytes.size());
    }

    bool FlushTemporary() override
    {
        return FlushFileBuffers(m_file) != FALSE;
    }

    bool CloseTemporary() override
    {
        HANDLE file = m_file;
        // Forgotten even if closing fails, so that DiscardTemporary cannot close the same handle
        // twice.
        m_file = INVALID_HANDLE_VALUE;
        return CloseHandle(file) != FALSE;
    }

    bool MoveTemporary(const std::filesystem::path& temporary, const std::filesystem::path& target) override
    {
        return MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               != FALSE;
    }

    void DiscardTemporary(const std::filesystem::path& temporary) override
    {
        // The file was opened without delete sharing, so it cannot be deleted until this handle is
        // closed.
        if (m_file != INVALID_HANDLE_VALUE)
            CloseHandle(m_file);
        m_file = INVALID_HANDLE_VALUE;
        DeleteFileW(temporary.c_str());
    }

private:
    HANDLE m_file = INVALID_HANDLE_VALUE;
};
}

bool ExecutablePath(std::filesystem::path& path)
{
    std::wstring buffer(FIRST_PATH_BUFFER, L'\0');
    for (;;)
    {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
        if (length == 0)
            return false;
        // A path that fills the whole buffer was cut short.
        if (length < size)
        {
            buffer.resize(length);
            path = buffer;
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool ReadWholeFile(const std::filesystem::path& path, std::size_t maxSize, std::vector<std::uint8_t>& bytes)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size = {};
    // The limit is checked before memory is taken for the contents; a file of exactly maxSize
    // bytes still passes.
    bool whole = GetFileSizeEx(file, &size) && size.QuadPart >= 0
                 && static_cast<unsigned long long>(size.QuadPart) <= maxSize;
    if (whole)
    {
        // An empty file succeeds with empty bytes. After a failed read the caller's old contents
        // are already gone.
        bytes.assign(static_cast<std::size_t>(size.QuadPart), 0);
        whole = ReadAll(file, bytes.data(), bytes.size());
    }
    CloseHandle(file);
    return whole;
}

CFileReplacer& SystemFileReplacer()
{
    static CWin32FileReplacer replacer;
    return replacer;
}
