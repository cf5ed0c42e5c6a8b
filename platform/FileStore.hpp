#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

// The file services that the records file rests on: where the executable lives, reading a file whole,
// and replacing a file whole so that a failure at any point leaves the old one as it was.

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

// Whether a file the program writes shows in the system's file lists. Windows gives a hidden file the hidden
// attribute; Linux has no such attribute, and its files are all written alike.
enum class FileVisibility
{
    Visible,
    Hidden,
};

// The steps of replacing a file: the new image goes to a temporary file beside the old one and takes
// its place in one step once it is safely on disk. Each step reports failure by its result.
class CFileReplacer
{
public:
    virtual ~CFileReplacer() = default;

    // Whether the file at target, if there is one, may be replaced: false for a read-only file.
    virtual bool MayReplace(const std::filesystem::path& target) = 0;

    // Deletes the temporary files that stores killed half-way left beside target; a live store's stay.
    virtual void RemoveStaleTemporaries(const std::filesystem::path& target) = 0;

    // Creates and opens a new, empty temporary file in target's folder, visible or hidden as the file that it
    // will become, and names it; leaves nothing on failure.
    virtual bool CreateTemporary(const std::filesystem::path& target, FileVisibility visibility,
                                 std::filesystem::path& temporary) = 0;

    // Writes all the bytes to the open temporary file.
    virtual bool WriteTemporary(const std::vector<std::uint8_t>& bytes) = 0;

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

// Replaces the file at target with the bytes through the replacer's steps, the new file visible or hidden,
// or leaves the old file untouched and answers false.
bool ReplaceFileWhole(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes,
                      CFileReplacer& replacer, FileVisibility visibility);
