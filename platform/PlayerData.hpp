#pragma once

#include "platform/FileStore.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// What came of reading one of the player's files.
enum class ReadOutcome
{
    Read,    // the whole file was read
    Missing, // there is no file of that name
    Refused, // something is there but was not read: unreadable, too large, cut short, a folder, pipe or device
};

// The player's data folder, which holds every file of the player's: the records file, the training log and
// whatever else the program keeps. The screens and rules read and replace those files by name here and never
// work out a path. The folder is made (readable by the player alone where the system has such permissions) by
// the first write of any file; a folder that cannot be told refuses every read and fails every write.
class CPlayerData
{
public:
    // The files of this folder, each replaced through the replacer's steps.
    CPlayerData(std::filesystem::path folder, CFileReplacer& replacer);

    // Reads the named file whole when it is a regular file of at most maxSize bytes.
    ReadOutcome Read(const std::string& name, std::size_t maxSize, std::vector<std::uint8_t>& bytes) const;

    // Reads the named file as Read does, handing it on in pieces (ReadFileInPieces) rather than holding it.
    ReadOutcome ReadInPieces(const std::string& name, std::size_t maxSize, const FilePiece& piece) const;

    // Replaces the named file whole with the bytes, visible or hidden, making the folder first when it is not
    // there yet; false, the old file untouched, when any step fails.
    bool Replace(const std::string& name, const std::vector<std::uint8_t>& bytes, FileVisibility visibility);

    // Gives the named file a new name in the folder, which costs no copy however large it is, when the file may
    // be replaced (it is not read-only) and no file has the new name; false, nothing changed, otherwise.
    bool SetAside(const std::string& name, const std::string& newName);

    // Where the named file lives, for what the player is told; empty when the folder is unknown.
    std::filesystem::path PathOf(const std::string& name) const;

private:
    ReadOutcome Outcome(const std::string& name, bool read) const;

    std::filesystem::path m_folder;
    CFileReplacer& m_replacer;
};
