#include "platform/FileStore.hpp"

#include <windows.h>

#include <functional>
#include <string>

namespace
{
// What GetModuleFileNameW is offered first; the buffer doubles until the whole path fits.
constexpr DWORD FIRST_PATH_BUFFER = MAX_PATH;

// Names tried for the temporary file before giving up (a killed run may have left some behind).
constexpr int TEMPORARY_NAME_ATTEMPTS = 100;

// ReadFile and WriteFile move at most this much in one call.
constexpr std::size_t LARGEST_TRANSFER = 1u << 30;

// A file that another program holds open for a moment (a virus scanner, a backup or indexing service, an
// editor) is tried again for this long, in short sleeps, before the step counts as failed.
constexpr ULONGLONG HOLD_PATIENCE_MS = 2000;
constexpr DWORD HOLD_RETRY_SLEEP_MS = 50;

// Whether a failed open, read or move may be another program's passing hold on the file. Access denied is
// one too when a file is replaced: the target, already known to be neither read-only nor a folder, refuses to
// be replaced while someone has it open without sharing its deletion.
bool IsPassingHold(DWORD error, bool deniedAccessIsHold)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION
           || (deniedAccessIsHold && error == ERROR_ACCESS_DENIED);
}

// Runs the step until it succeeds, fails for another reason, or the patience runs out; the step's own
// error stays the last error.
bool RetryWhileHeld(const std::function<bool()>& step, bool deniedAccessIsHold)
{
    const ULONGLONG deadline = GetTickCount64() + HOLD_PATIENCE_MS;
    for (;;)
    {
        if (step())
            return true;
        const DWORD error = GetLastError();
        if (!IsPassingHold(error, deniedAccessIsHold) || GetTickCount64() >= deadline)
        {
            SetLastError(error);
            return false;
        }
        Sleep(HOLD_RETRY_SLEEP_MS);
    }
}

bool WriteAll(HANDLE file, const std::uint8_t* data, std::size_t size)
{
    while (size > 0)
    {
        DWORD written = 0;
        const DWORD part = static_cast<DWORD>(size < LARGEST_TRANSFER ? size : LARGEST_TRANSFER);
        if (!WriteFile(file, data, part, &written, nullptr) || written == 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Whether a process with this id runs now; one this process may not look at counts as running.
bool ProcessIsAlive(std::uint64_t process)
{
    if (process > MAXDWORD)
        return false;
    HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process));
    if (handle == nullptr)
        return GetLastError() == ERROR_ACCESS_DENIED;
    const bool running = WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
    CloseHandle(handle);
    return running;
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
            return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        }
        return (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0;
    }

    CopyOutcome KeepCopy(const std::filesystem::path& file, const std::filesystem::path& copy) override
    {
        // Neither call ever replaces what has the name.
        if (CreateHardLinkW(copy.c_str(), file.c_str(), nullptr))
            return CopyOutcome::Made;
        const DWORD linkError = GetLastError();
        if (linkError == ERROR_ALREADY_EXISTS || linkError == ERROR_FILE_EXISTS)
            return CopyOutcome::Taken;
        // A file system without hard links (FAT, a network share) gets a copy, flushed as it is written.
        if (CopyFileExW(file.c_str(), copy.c_str(), nullptr, nullptr, nullptr,
                        COPY_FILE_FAIL_IF_EXISTS | COPY_FILE_NO_BUFFERING))
            return CopyOutcome::Made;
        const DWORD copyError = GetLastError();
        return copyError == ERROR_FILE_EXISTS || copyError == ERROR_ALREADY_EXISTS ? CopyOutcome::Taken
                                                                                 : CopyOutcome::Failed;
    }

    void RemoveStaleTemporaries(const std::filesystem::path& target) override
    {
        const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
        std::error_code error;
        for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error))
        {
            std::uint64_t process = 0;
            if (!IsTemporaryName(target, entry->path(), process))
                continue;
            // Another program's store may be running now; one of this process's is over by now.
            if (process != GetCurrentProcessId() && ProcessIsAlive(process))
                continue;
            // One that cannot be deleted stays; it takes no name the store needs, so the store goes on.
            DeleteFileW(entry->path().c_str());
        }
    }

    bool CreateTemporary(const std::filesystem::path& target, FileVisibility visibility,
                         std::filesystem::path& temporary) override
    {
        const DWORD attributes = visibility == FileVisibility::Hidden ? FILE_ATTRIBUTE_HIDDEN : FILE_ATTRIBUTE_NORMAL;
        for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt)
        {
            const std::filesystem::path candidate = TemporaryPath(target, GetCurrentProcessId(), attempt);
            // Created hidden for a hidden file, so that the records file stays hidden once this takes its place.
            m_file = CreateFileW(candidate.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW, attributes,
                                 nullptr);
            if (m_file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS)
                continue;
            if (m_file == INVALID_HANDLE_VALUE)
                return false;
            temporary = candidate;
            return true;
        }
        return false;
    }

    bool WriteTemporary(const std::uint8_t* data, std::size_t size) override
    {
        return WriteAll(m_file, data, size);
    }

    bool FlushTemporary() override
    {
        return FlushFileBuffers(m_file) != FALSE;
    }

    bool CloseTemporary() override
    {
        HANDLE file = m_file;
        m_file = INVALID_HANDLE_VALUE;
        return CloseHandle(file) != FALSE;
    }

    bool MoveTemporary(const std::filesystem::path& temporary, const std::filesystem::path& target) override
    {
        return RetryWhileHeld(
            [&] {
                return MoveFileExW(temporary.c_str(), target.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
            },
            true);
    }

    void DiscardTemporary(const std::filesystem::path& temporary) override
    {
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

bool ReadFileInPieces(const std::filesystem::path& path, std::size_t maxSize, const FilePiece& piece)
{
    // A folder or a device in the file's place is refused before it is opened; a pipe or a device that
    // opens all the same is refused before anything is read from it, which could wait for ever.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
        return false;
    // Another program's passing hold is waited out at the open and at each read, which a failed read leaves
    // where it was, so no piece is handed on twice. Access denied is not waited out here: on reading it is the
    // file's permissions, which do not pass.
    HANDLE file = INVALID_HANDLE_VALUE;
    if (!RetryWhileHeld(
            [&] {
                // A spreadsheet that has the file open holds it for reading and writing: it is read all the same.
                file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
                return file != INVALID_HANDLE_VALUE;
            },
            false))
        return false;
    BY_HANDLE_FILE_INFORMATION information = {};
    LARGE_INTEGER size = {};
    bool whole = GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information)
                 && (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0
                 && GetFileSizeEx(file, &size) && size.QuadPart >= 0
                 && static_cast<unsigned long long>(size.QuadPart) <= maxSize;
    // Exactly the size the file had when it was opened is read: a file cut short meanwhile fails the read.
    std::size_t left = whole ? static_cast<std::size_t>(size.QuadPart) : 0;
    std::vector<std::uint8_t> buffer(left < READ_PIECE_BYTES ? left : READ_PIECE_BYTES);
    while (whole && left > 0)
    {
        DWORD got = 0;
        const DWORD part = static_cast<DWORD>(left < buffer.size() ? left : buffer.size());
        whole = RetryWhileHeld([&] { return ReadFile(file, buffer.data(), part, &got, nullptr) != FALSE; }, false)
                && got > 0;
        if (whole)
        {
            piece(buffer.data(), got);
            left -= got;
        }
    }
    CloseHandle(file);
    return whole;
}

CFileReplacer& SystemFileReplacer()
{
    static CWin32FileReplacer replacer;
    return replacer;
}

CFolderLock::CFolderLock(const std::filesystem::path& lockFile, unsigned boundMilliseconds)
{
    // Hidden, as the records file is; shared, so that another copy opens it to wait for the lock.
    HANDLE file = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    m_handle = reinterpret_cast<std::intptr_t>(file);
    // Polled rather than waited on, so that the wait has its bound; the lock is taken when it comes free.
    constexpr DWORD POLL_MILLISECONDS = 5;
    const ULONGLONG deadline = GetTickCount64() + boundMilliseconds;
    for (;;)
    {
        OVERLAPPED first = {};
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &first))
        {
            m_held = true;
            return;
        }
        if (GetLastError() != ERROR_LOCK_VIOLATION || GetTickCount64() >= deadline)
            return;
        Sleep(POLL_MILLISECONDS);
    }
}

CFolderLock::~CFolderLock()
{
    // Closing the file lets go of the lock.
    if (m_handle != -1)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}
