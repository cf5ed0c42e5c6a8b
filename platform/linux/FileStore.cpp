#include "platform/FileStore.hpp"

#include <cerrno>
#include <algorithm>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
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
// as far as the user's umask allows, unless the file it replaces had its own such bits.
constexpr mode_t NEW_FILE_MODE = 0666;

// The permission bits a new file takes over from the one it replaces, when they let its owner read and write
// it: its read and write bits (a portable copy's chmod 600 stays), never the executable, set-id or sticky ones.
// None when there is no such file, or it is one its owner could not read and write, which is not made again
// as one.
bool KeptMode(const std::filesystem::path& target, mode_t& mode)
{
    struct stat status = {};
    if (stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)
        || (status.st_mode & (S_IRUSR | S_IWUSR)) != (S_IRUSR | S_IWUSR))
        return false;
    mode = status.st_mode & 0666;
    return true;
}

// Copies a file's bytes into a new file, made durable on disk; false on any failed step.
bool CopyBytes(int from, int to)
{
    std::vector<std::uint8_t> buffer(64u << 10);
    for (;;)
    {
        const ssize_t got = read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return fsync(to) == 0;
        if (!WriteAll(to, buffer.data(), static_cast<std::size_t>(got)))
            return false;
    }
}

// Flushes a folder's entries, so that a rename or a new name in it is durable.
void FlushFolder(const std::filesystem::path& file)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0)
    {
        fsync(descriptor);
        close(descriptor);
    }
}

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

    CopyOutcome KeepCopy(const std::filesystem::path& file, const std::filesystem::path& copy) override
    {
        // link never replaces what has the name, a link leading nowhere included.
        if (link(file.c_str(), copy.c_str()) == 0)
        {
            FlushFolder(copy);
            return CopyOutcome::Made;
        }
        if (errno == EEXIST)
            return CopyOutcome::Taken;
        // A file system without hard links (or a file it will not link) gets a copy, under a name claimed
        // just as surely.
        if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP && errno != EOPNOTSUPP)
            return CopyOutcome::Failed;
        const int from = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat status = {};
        if (from < 0 || fstat(from, &status) != 0 || !S_ISREG(status.st_mode))
        {
            if (from >= 0)
                close(from);
            return CopyOutcome::Failed;
        }
        const int to = open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 0777);
        if (to < 0)
        {
            const bool taken = errno == EEXIST;
            close(from);
            return taken ? CopyOutcome::Taken : CopyOutcome::Failed;
        }
        const bool copied = CopyBytes(from, to);
        close(from);
        if (close(to) != 0 || !copied)
        {
            unlink(copy.c_str());
            return CopyOutcome::Failed;
        }
        FlushFolder(copy);
        return CopyOutcome::Made;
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
        mode_t kept = 0;
        const bool keepMode = KeptMode(target, kept);
        for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt)
        {
            const std::filesystem::path candidate = TemporaryPath(target, static_cast<std::uint64_t>(getpid()), attempt);
            m_descriptor = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
            if (m_descriptor < 0 && errno == EEXIST)
                continue;
            if (m_descriptor < 0)
                return false;
            // The umask does not touch a mode set after the file is made.
            if (keepMode && fchmod(m_descriptor, kept) != 0)
            {
                close(m_descriptor);
                m_descriptor = -1;
                unlink(candidate.c_str());
                return false;
            }
            temporary = candidate;
            return true;
        }
        return false;
    }

    bool WriteTemporary(const std::uint8_t* data, std::size_t size) override
    {
        return WriteAll(m_descriptor, data, size);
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
        FlushFolder(target);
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

CFolderLock::CFolderLock(const std::filesystem::path& lockFile, unsigned boundMilliseconds)
{
    const int descriptor = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, NEW_FILE_MODE);
    if (descriptor < 0)
        return;
    m_handle = descriptor;
    // Polled rather than waited on, so that the wait has its bound; the lock is taken when it comes free.
    constexpr unsigned POLL_MILLISECONDS = 5;
    for (unsigned waited = 0;; waited += POLL_MILLISECONDS)
    {
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        {
            m_held = true;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= boundMilliseconds)
            return;
        const timespec pause = {0, POLL_MILLISECONDS * 1000000L};
        nanosleep(&pause, nullptr);
    }
}

CFolderLock::~CFolderLock()
{
    // Closing the file lets go of the lock.
    if (m_handle >= 0)
        close(static_cast<int>(m_handle));
}
