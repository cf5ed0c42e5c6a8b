#include "platform/FileStore.hpp"

#include <cerrno>
#include <algorithm>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace
{
// What readlink is offered first; the buffer doubles until the whole path fits.
constexpr std::size_t FIRST_PATH_BUFFER = 256;

// Names tried for the temporary file before giving up (a killed run may have left some behind).
constexpr int TEMPORARY_NAME_ATTEMPTS = 100;

bool WriteAll(int descriptor, const std::uint8_t* data, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t written = write(descriptor, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Whether a process with this id runs now; one that runs under another user counts too.
bool ProcessIsAlive(std::uint64_t process)
{
    if (process == 0 || process > static_cast<std::uint64_t>(INT_MAX))
        return false;
    return kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

// Every file the program writes is the player's own data: readable and writable by the player, and by others
// as far as the user's umask allows, whatever the file it replaces had (an unreadable or set-id file is not
// made again as one).
constexpr mode_t NEW_FILE_MODE = 0666;

class CLinuxFileReplacer : public CFileReplacer
{
public:
    bool MayReplace(const std::filesystem::path& target) override
    {
        struct stat status = {};
        if (stat(target.c_str(), &status) != 0)
            return errno == ENOENT;
        // The owner's write bit is honoured on its own too, because root passes every access check.
        return (status.st_mode & S_IWUSR) != 0 && access(target.c_str(), W_OK) == 0;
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
            if (process != static_cast<std::uint64_t>(getpid()) && ProcessIsAlive(process))
                continue;
            // One that cannot be deleted stays; it takes no name the store needs, so the store goes on.
            unlink(entry->path().c_str());
        }
    }

    bool CreateTemporary(const std::filesystem::path& target, FileVisibility,
                         std::filesystem::path& temporary) override
    {
        for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt)
        {
            const std::filesystem::path candidate = TemporaryPath(target, static_cast<std::uint64_t>(getpid()), attempt);
            m_descriptor = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
            if (m_descriptor < 0 && errno == EEXIST)
                continue;
            if (m_descriptor < 0)
                return false;
            temporary = candidate;
            return true;
        }
        return false;
    }

    bool WriteTemporary(const std::vector<std::uint8_t>& bytes) override
    {
        return WriteAll(m_descriptor, bytes.data(), bytes.size());
    }

    bool FlushTemporary() override
    {
        return fsync(m_descriptor) == 0;
    }

    bool CloseTemporary() override
    {
        const int descriptor = m_descriptor;
        m_descriptor = -1;
        return close(descriptor) == 0;
    }

    bool MoveTemporary(const std::filesystem::path& temporary, const std::filesystem::path& target) override
    {
        if (rename(temporary.c_str(), target.c_str()) != 0)
            return false;
        // The new file is in place already; flushing the folder only makes the rename itself durable.
        const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
        const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor >= 0)
        {
            fsync(descriptor);
            close(descriptor);
        }
        return true;
    }

    void DiscardTemporary(const std::filesystem::path& temporary) override
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
        m_descriptor = -1;
        unlink(temporary.c_str());
    }

private:
    int m_descriptor = -1;
};
}

bool ExecutablePath(std::filesystem::path& path)
{
    std::string buffer(FIRST_PATH_BUFFER, '\0');
    for (;;)
    {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length <= 0)
            return false;
        if (static_cast<std::size_t>(length) < buffer.size())
        {
            buffer.resize(static_cast<std::size_t>(length));
            path = buffer;
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool ReadFileInPieces(const std::filesystem::path& path, std::size_t maxSize, const FilePiece& piece)
{
    // Opened without waiting: a named pipe in the file's place would otherwise hold the open until a writer
    // comes. What is open is checked before anything is read from it; a link to a regular file is fine.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status = {};
    bool whole = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= 0
                 && static_cast<std::uintmax_t>(status.st_size) <= maxSize;
    // Exactly the size the file had when it was opened is read: a file cut short meanwhile fails the read.
    std::size_t left = whole ? static_cast<std::size_t>(status.st_size) : 0;
    std::vector<std::uint8_t> buffer(std::min(left, READ_PIECE_BYTES));
    while (whole && left > 0)
    {
        const ssize_t got = read(descriptor, buffer.data(), std::min(left, buffer.size()));
        if (got < 0 && errno == EINTR)
            continue;
        whole = got > 0;
        if (whole)
        {
            piece(buffer.data(), static_cast<std::size_t>(got));
            left -= static_cast<std::size_t>(got);
        }
    }
    close(descriptor);
    return whole;
}

CFileReplacer& SystemFileReplacer()
{
    static CLinuxFileReplacer replacer;
    return replacer;
}
