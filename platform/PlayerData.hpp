#pragma once

#include "platform/FileStore.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// What came of reading one of the player's files.
enum class ReadOutcome
{
    Read,    // the whole file was read
    Missing, // there is no file of that name
    TooLarge, // a regular file larger than the most that was asked for; nothing of it was read
    Refused,  // something is there but was not read: unreadable, cut short, a folder, pipe or device
};

// The names a copy of a file set aside is offered, from 1 up: KTtraining-old-1.csv, ...
using SetAsideName = std::function<std::string(unsigned number)>;

// How long a copy of the program waits for another to finish with the data folder: far longer than any
// file's rewrite takes, short enough that a game's end never seems to hang.
constexpr unsigned DATA_FOLDER_LOCK_BOUND_MS = 5000;

// The data folder's lock file, which only ever holds the lock (see CPlayerData::WhileLocked).
constexpr char DATA_FOLDER_LOCK_NAME[] = ".KTlock";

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

    // The same with the new content written in pieces rather than held whole.
    bool Replace(const std::string& name, const FileContent& content, FileVisibility visibility);

    // Replaces the named file as Replace does, and sets the old one aside whole under the first name asideName
    // offers that nothing has yet (a name anything else has, even a link leading nowhere, is passed over):
    // the old file keeps a second name, claimed in one step, once the new one is whole on disk and before it
    // takes the old one's place, so a kill at any moment leaves the old file or the new one in place. False,
    // the old file untouched and nothing set aside, when any step fails.
    bool ReplaceSettingAside(const std::string& name, const FileContent& content, FileVisibility visibility,
                             const SetAsideName& asideName);

    // Runs step, a read-add-replace of the player's files, while this process holds the data folder's lock,
    // so that another copy of the program on the same folder waits for it (up to DATA_FOLDER_LOCK_BOUND_MS)
    // rather than writing over what this one added. Makes the folder first. False, step not run, when the
    // folder cannot be made or the lock is not had in time; otherwise step's own answer.
    bool WhileLocked(const std::function<bool()>& step);

    // Where the named file lives, for what the player is told; empty when the folder is unknown.
    std::filesystem::path PathOf(const std::string& name) const;

private:
    ReadOutcome Outcome(const std::string& name, bool read, std::size_t maxSize) const;

    std::filesystem::path m_folder;
    CFileReplacer& m_replacer;
};
