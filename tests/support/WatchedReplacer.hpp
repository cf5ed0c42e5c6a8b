#pragma once

#include "support/ForwardingReplacer.hpp"

#include <filesystem>
#include <vector>

// The system's replacer, watched: it notes every file it replaced, and while refusing it refuses every store
// before anything is written.
class CWatchedReplacer : public CForwardingReplacer
{
public:
    bool MayReplace(const std::filesystem::path& target) override
    {
        return !refusing && CForwardingReplacer::MayReplace(target);
    }
    bool MoveTemporary(const std::filesystem::path& temporary, const std::filesystem::path& target) override
    {
        const bool moved = CForwardingReplacer::MoveTemporary(temporary, target);
        if (moved)
            replaced.push_back(target);
        return moved;
    }

    bool refusing = false;
    std::vector<std::filesystem::path> replaced; // in the order of the stores
};
