/*
 * Reads and replaces files whole, leaving the system's part to ReadFileInPieces and the
 * CFileReplacer it is given. A replacement builds a temporary file beside the target and moves it
 * into place last, so a failed earlier step leaves the target alone. TemporaryPath and
 * IsTemporaryName must agree on one name format, as the second recognises what the first builds.
 */
#include "platform/FileStore.hpp"

#include <cstdint>
#include <string>
#include <utility>

bool ReadWholeFile(const std::filesystem::path& path, std::size_t maxSize, std::vector<std::uint8_t>& bytes)
{
    // Gathered apart from the caller's vector, because a read can fail after some pieces have
    // arrived; bytes then keeps its old content.
    std::vector<std::uint8_t> read;
    if (!ReadFileInPieces(path, maxSize,
                          [&read](const std::uint8_t* data, std::size_t size) { read.insert(read.end(), data, data + size); }))
        return false;
    bytes = std::move(read);
    return true;
}

bool ReplaceFileWhole(const std::filesystem::path& target, const FileContent& content, CFileReplacer& replacer,
                      FileVisibility visibility, const std::function<bool()>& beforeMove,
                      const std::function<void()>& undo)
{
    if (target.empty() || !replacer.MayReplace(target))
        return false;
    replacer.RemoveStaleTemporaries(target);
    std::filesystem::path temporary;
    if (!replacer.CreateTemporary(target, visibility, temporary))
        return false;
    const FileWrite write = [&replacer](const std::uint8_t* data, std::size_t size) {
        return replacer.WriteTemporary(data, size);
    };
    // The && chain stops at the first failure, so beforeMove runs only for a file already flushed
    // and closed. Any failure here goes straight to DiscardTemporary, without undo.
    if (content(write) && replacer.FlushTemporary() && replacer.CloseTemporary() && (!beforeMove || beforeMove()))
    {
        if (replacer.MoveTemporary(temporary, target))
            return true;
        if (undo)
            undo();
    }
    replacer.DiscardTemporary(temporary);
    return false;
}

bool ReplaceFileWhole(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes,
                      CFileReplacer& replacer, FileVisibility visibility)
{
    // An empty vector still makes one write call, with size 0 and a pointer that may be null.
    return ReplaceFileWhole(
        target, [&bytes](const FileWrite& write) { return write(bytes.data(), bytes.size()); }, replacer,
        visibility);
}

namespace
{
// Reads the digits at the start of text from at, up to the end character; false without digits or end.
template <typename Char>
bool ReadNumber(const std::basic_string<Char>& text, std::size_t& at, Char end, std::uint64_t& value)
{
    const std::size_t first = at;
    value = 0;
    for (; at < text.size() && text[at] >= Char('0') && text[at] <= Char('9'); ++at)
    {
        const std::uint64_t digit = static_cast<std::uint64_t>(text[at] - Char('0'));
        // Tests before multiplying, so the sum cannot wrap round. For the digit 6 the limit is
        // 1844674407370955160; a larger value becomes UINT64_MAX and stays there through further
        // digits.
        value = value > (UINT64_MAX - digit) / 10 ? UINT64_MAX : value * 10 + digit;
    }
    // Steps past the end character, so the next call starts at the next number.
    return at > first && at < text.size() && text[at++] == end;
}
}

// For the target "a.dat", process 41 and number 2 this gives "a.dat.41.2.tmp": the suffix follows
// the whole name, extension included.
std::filesystem::path TemporaryPath(const std::filesystem::path& target, std::uint64_t process, int number)
{
    const std::string suffix = "." + std::to_string(process) + "." + std::to_string(number) + ".tmp";
    std::filesystem::path name = target.filename();
    name += suffix;
    return target.parent_path() / name;
}

bool IsTemporaryName(const std::filesystem::path& target, const std::filesystem::path& file, std::uint64_t& process)
{
    using Char = std::filesystem::path::value_type;
    const std::filesystem::path::string_type name = file.filename().native();
    const std::filesystem::path::string_type stem = target.filename().native();
    const std::filesystem::path::string_type TMP = std::filesystem::path(".tmp").native();
    // The size test comes first: it ensures that a character follows the stem, which the last test
    // reads.
    if (stem.empty() || name.size() < stem.size() + TMP.size() || name.compare(0, stem.size(), stem) != 0
        || name[stem.size()] != Char('.'))
        return false;
    std::size_t at = stem.size() + 1;
    std::uint64_t found = 0;
    std::uint64_t number = 0;
    if (!ReadNumber(name, at, Char('.'), found) || !ReadNumber(name, at, Char('.'), number))
        return false;
    // ReadNumber took the dot of ".tmp"; the rest must be "tmp" and nothing more.
    if (name.compare(at - 1, std::filesystem::path::string_type::npos, TMP) != 0)
        return false;
    // Set only after the whole name has matched, so a refusal leaves the caller's value alone.
    process = found;
    return true;
}
