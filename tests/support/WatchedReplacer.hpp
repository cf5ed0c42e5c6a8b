#pragma once

#include "platform/RecordsStore.hpp"

#include <filesystem>
#include <vector>

// The system's replacer, watched: it notes every file it replaced, and while refusing it refuses every store
// before anything is written.
class CWatchedReplacer : public CFileReplacer
{
public:
    bool MayReplace(const std::filesystem::path& target) override { return !refusing && m_system.MayReplace(target); }
    void RemoveStaleTemporaries(const std::filesystem::path& target) override
    {
        m_system.RemoveStaleTemporaries(target);
    }
    bool CreateTemporary(const std::filesystem::path& target, FileVisibility visibility,
                         std::filesystem::path& temporary) override
    {
        return m_system.CreateTemporary(target, visibility, temporary);
    }
    bool WriteTemporary(const std::vector<std::uint8_t>& bytes) override { return m_system.WriteTemporary(bytes); }
    bool FlushTemporary() override { return m_system.FlushTemporary(); }
    bool CloseTemporary() override { return m_system.CloseTemporary(); }
    bool MoveTemporary(const std::filesystem::path& temporary, const std::filesystem::path& target) override
    {
        const bool moved = m_system.MoveTemporary(temporary, target);
        if (moved)
            replaced.push_back(target);
        return moved;
    }
    void DiscardTemporary(const std::filesystem::path& temporary) override { m_system.DiscardTemporary(temporary); }

    bool refusing = false;
    std::vector<std::filesystem::path> replaced; // in the order of the stores

private:
    CFileReplacer& m_system = SystemFileReplacer();
};
