/*
 * Passes each step on unchanged to the replacer that SystemFileReplacer() returns and hands its
 * result back. A derived class overrides a step and calls the version here when it still wants the
 * real work done.
 */
#pragma once

#include "platform/FileStore.hpp"

#include <filesystem>
#include <vector>

// Hands every step of a store to the system's replacer. The tests' stand-ins derive from it and override
// only the steps they change.
class CForwardingReplacer : public CFileReplacer
{
public:
    bool MayReplace(const std::filesystem::path& target) override { return m_system.MayReplace(target); }
    CopyOutcome KeepCopy(const std::filesystem::path& file, const std::filesystem::path& copy) override
    {
        return m_system.KeepCopy(file, copy);
    }
    void RemoveStaleTemporaries(const std::filesystem::path& target) override
    {
        m_system.RemoveStaleTemporaries(target);
    }
    bool CreateTemporary(const std::filesystem::path& target, FileVisibility visibility,
                         std::filesystem::path& temporary) override
    {
        // The caller's own path variable goes through by reference, so a name the system's
        // replacer puts there reaches the caller directly.
        return m_system.CreateTemporary(target, visibility, temporary);
    }
    // Writing, flushing and closing take no path, so they rely on the temporary that m_system
    // itself has open from CreateTemporary.
    bool WriteTemporary(const std::uint8_t* data, std::size_t size) override
    {
        return m_system.WriteTemporary(data, size);
    }
    bool FlushTemporary() override { return m_system.FlushTemporary(); }
    bool CloseTemporary() override { return m_system.CloseTemporary(); }
    bool MoveTemporary(const std::filesystem::path& temporary, const std::filesystem::path& target) override
    {
        return m_system.MoveTemporary(temporary, target);
    }
    void DiscardTemporary(const std::filesystem::path& temporary) override { m_system.DiscardTemporary(temporary); }

protected:
    // Bound once when the object is made and not owned, so the replacer it refers to must outlive
    // this object.
    CFileReplacer& m_system = SystemFileReplacer();
};
