#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

// The file services that the player's files rest on: where the executable lives, reading a file whole,
// replacing a file whole so that a failure at any point leaves the old one as it was, keeping a copy of a file
// under a new name, and locking a folder against another copy of the program.

// The running executable's full path, however long; false when the system cannot tell it.
bool ExecutablePath(std::filesystem::path& path);

// Reads a whole regular file (or one a link leads to) of at most maxSize bytes; false when it is missing,
// unreadable, larger, cut short, or a folder, pipe or device, which is refused without waiting on it.
bool ReadWholeFile(const std::filesystem::path& path, std::size_t maxSize, std::vector<std::uint8_t>& bytes);

// The most bytes ReadFileInPieces hands on at once.
constexpr std::size_t READ_PIECE_BYTES = 64u << 10;

// What ReadFileInPieces hands on: the next bytes of the file, in order.
using FilePiece = std::function<void(const std::uint8_t* data, std::size_t size)>;

// Reads a file as ReadWholeFile does, handing it on in pieces of at most READ_PIECE_BYTES so that no more of
// it is held at once; the same failures answer false, possibly after some pieces were handed on.
bool ReadFileInPieces(const std::filesystem::path& path, std::size_t maxSize, const FilePiece& piece);

// What hands a new file's bytes on to the file: false once a write failed.
using FileWrite = std::function<bool(const std::uint8_t* data, std::size_t size)>;

// Writes a new file's content through write, in pieces of any size, so that the whole content is never held
// at once; false when a write failed or the content could not be made.
using FileContent = std::function<bool(const FileWrite& write)>;

// Whether a file the program writes shows in the system's file lists. Windows gives a hidden file the hidden
// attribute; Linux has no such attribute, and its files are all written alike.
enum class FileVisibility
{
    Visible,
    Hidden,
};

// What came of keeping a copy of a file under a new name.
enum class CopyOutcome
{
    Made,   // the copy is there under the new name
    Taken,  // something (a file, a folder, a link, even one leading nowhere) has the name already: untouched
    Failed, // no copy; nothing new is left behind
};

// The steps of replacing a file: the new image goes to a temporary file beside the old one and takes
// its place in one step once it is safely on disk. Each step reports failure by its result.
class CFileReplacer
{
public:
    virtual ~CFileReplacer() = default;

    // Whether the file at target, if there is one, may be replaced: false for a read-only file.
    virtual bool MayReplace(const std::filesystem::path& target) = 0;

    // Gives the file a second name, copy, in the same folder: a hard link where the file system has them, else
    // a copy of its bytes made durable on disk. The name is claimed in one step, never taking the place of
    // anything already there; the file itself is not moved or changed.
    virtual CopyOutcome KeepCopy(const std::filesystem::path& file, const std::filesystem::path& copy) = 0;

    // Deletes the temporary files that stores killed half-way left beside target; a live store's stay.
    virtual void RemoveStaleTemporaries(const std::filesystem::path& target) = 0;

    // Creates and opens a new, empty temporary file in target's folder, visible or hidden as the file that it
    // will become, and names it; leaves nothing on failure. Where the system has permission bits, the new file
    // takes those of the file at target when they let its owner read and write it, else the usual ones.
    virtual bool CreateTemporary(const std::filesystem::path& target, FileVisibility visibility,
                                 std::filesystem::path& temporary) = 0;

    // Writes all the bytes to the open temporary file, after those written before.
    virtual bool WriteTemporary(const std::uint8_t* data, std::size_t size) = 0;

    // Makes the open temporary file's content durable on disk.
    virtual bool FlushTemporary() = 0;

    // Closes the temporary file.
    virtual bool CloseTemporary() = 0;

    // Puts the closed temporary file in target's place in one step.
    virtual bool MoveTemporary(const std::filesystem::path& temporary, const std::filesystem::path& target) = 0;

    // Closes the temporary file if it is open and deletes it, after a failed step.
    virtual void DiscardTemporary(const std::filesystem::path& temporary) = 0;
};

// The temporary file of a store into target: beside it, named target's name, '.', the storing process's id,
// '.', a number and ".tmp".
std::filesystem::path TemporaryPath(const std::filesystem::path& target, std::uint64_t process, int number);

// Whether a file name has exactly the form of TemporaryPath's names for target (any digits in place of the
// two numbers) and, when it has, the process id it holds (the largest value when it has too many digits).
bool IsTemporaryName(const std::filesystem::path& target, const std::filesystem::path& file, std::uint64_t& process);

// The operating system's replacer.
CFileReplacer& SystemFileReplacer();

// Replaces the file at target with the content through the replacer's steps, the new file visible or hidden,
// or leaves the old file untouched and answers false. beforeMove, when given, runs once the new file is whole
// on disk and before it takes target's place; its false fails the replacement, and undo runs when the move
// fails after it.
bool ReplaceFileWhole(const std::filesystem::path& target, const FileContent& content, CFileReplacer& replacer,
                      FileVisibility visibility, const std::function<bool()>& beforeMove = {},
                      const std::function<void()>& undo = {});

// The same with content held whole.
bool ReplaceFileWhole(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes,
                      CFileReplacer& replacer, FileVisibility visibility);

// An exclusive lock of a folder's lock file against every other process, another copy of this program
// above all, held while the object lives. The lock is waited for up to the bound; a process that dies lets go
// of it at once.
class CFolderLock
{
public:
    CFolderLock(const std::filesystem::path& lockFile, unsigned boundMilliseconds);
    ~CFolderLock();

    CFolderLock(const CFolderLock&) = delete;
    CFolderLock& operator=(const CFolderLock&) = delete;

    // Whether the lock was had within the bound.
    bool Held() const { return m_held; }

private:
    std::intptr_t m_handle = -1;
    bool m_held = false;
};
