/*
 * Finds the running program's own path, reads a file whole into memory, and replaces a file by way
 * of a temporary written beside it. A replacement goes from CreateTemporary through
 * WriteTemporary, FlushTemporary and CloseTemporary to MoveTemporary, with the open descriptor
 * kept in m_descriptor between the calls. Flushing before the rename puts the bytes on the disk
 * before the target's name leads to them. DiscardTemporary ends an attempt that is given up.
 */
#include "platform/RecordsStore.hpp"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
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
        // A signal that came before any byte moved is no failure; the same bytes are offered
        // again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        // A short write is carried on from where it stopped: of 10 bytes with 4 written, the next
        // call offers the last 6.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReadAll(int descriptor, std::uint8_t* data, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t got = read(descriptor, data, size);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file before size bytes came, so a file cut short meanwhile fails.
        if (got <= 0)
            return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

class CLinuxFileReplacer : public CFileReplacer
{
public:
    bool MayReplace(const std::filesystem::path& target) override
    {
        struct stat status = {};
        // A target that does not exist yet may be created; any other failure to look at it
        // refuses.
        if (stat(target.c_str(), &status) != 0)
            return errno == ENOENT;
        // The owner's write bit is honoured on its own too, because root passes every access check.
        return (status.st_mode & S_IWUSR) != 0 && access(target.c_str(), W_OK) == 0;
    }

    bool CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) override
    {
        struct stat old = {};
        const bool replacing = stat(target.c_str(), &old) == 0;
        const std::string stem = target.filename().string() + "." + std::to_string(getpid()) + ".";
        for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt)
        {
            // It lies in the target's folder because rename cannot cross file systems. For
            // "a.dat", process 812 and attempt 0 the name is "a.dat.812.0.tmp".
            const std::filesystem::path candidate = target.parent_path() / (stem + std::to_string(attempt) + ".tmp");
            // O_EXCL makes a name already taken fail with EEXIST instead of opening the file that
            // has it.
            m_descriptor = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_descriptor < 0 && errno == EEXIST)
                continue;
            if (m_descriptor < 0)
                return false;
            // The new file takes over the old one's permissions, as a rewrite in place would keep them.
            if (replacing && fchmod(m_descriptor, old.st_mode & 07777) != 0)
            {
                DiscardTemporary(candidate);
                return false;
            }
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
        // Forgotten even if close fails, so that a later DiscardTemporary does not close a number
        // that may by then belong to another file.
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
        // readlink cuts a long path without an error, so a full buffer (256 of 256) may hold only
        // part and is doubled to 512.
        if (static_cast<std::size_t>(length) < buffer.size())
        {
            buffer.resize(static_cast<std::size_t>(length));
            path = buffer;
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool ReadWholeFile(const std::filesystem::path& path, std::size_t maxSize, std::vector<std::uint8_t>& bytes)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status = {};
    // The size is checked before memory is set aside for it; an empty file passes and gives an
    // empty vector.
    bool whole = fstat(descriptor, &status) == 0 && status.st_size >= 0
                 && static_cast<std::uintmax_t>(status.st_size) <= maxSize;
    if (whole)
    {
        bytes.assign(static_cast<std::size_t>(status.st_size), 0);
        whole = ReadAll(descriptor, bytes.data(), bytes.size());
    }
    close(descriptor);
    return whole;
}

CFileReplacer& SystemFileReplacer()
{
    // One object serves every caller, so only one temporary can be open at a time.
    static CLinuxFileReplacer replacer;
    return replacer;
}
