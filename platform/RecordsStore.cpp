/*
 * Replaces a file by filling a temporary and moving it over the target, using the replacer set for
 * the process or else the system's.
 */
#include "platform/RecordsStore.hpp"

namespace
{
CFileReplacer* g_replacer = nullptr;

CFileReplacer& CurrentReplacer()
{
    return g_replacer ? *g_replacer : SystemFileReplacer();
}
}

void SetFileReplacer(CFileReplacer* replacer)
{
    g_replacer = replacer;
}

bool ReplaceFileWhole(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes)
{
    CFileReplacer& replacer = CurrentReplacer();
    if (target.empty() || !replacer.MayReplace(target))
        return false;
    std::filesystem::path temporary;
    if (!replacer.CreateTemporary(target, temporary))
        return false;
    // The chain stops at the first failure, so the move is reached after a successful write, flush
    // and close.
    if (replacer.WriteTemporary(bytes) && replacer.FlushTemporary() && replacer.CloseTemporary()
        && replacer.MoveTemporary(temporary, target))
        return true;
    replacer.DiscardTemporary(temporary);
    return false;
}
