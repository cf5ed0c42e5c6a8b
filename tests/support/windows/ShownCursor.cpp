/*
 * Identifies the cursor Windows shows now by its handle, split into low and high 32 bits; empty
 * when there is none.
 */
#include "support/ShownCursor.hpp"

#include <windows.h>

std::vector<std::uint32_t> ShownCursor()
{
    CURSORINFO info{};
    info.cbSize = sizeof info;
    if (!GetCursorInfo(&info) || info.hCursor == nullptr)
        return {};
    const auto handle = reinterpret_cast<std::uintptr_t>(info.hCursor);
    return {static_cast<std::uint32_t>(handle), static_cast<std::uint32_t>(handle >> 32)};
}
