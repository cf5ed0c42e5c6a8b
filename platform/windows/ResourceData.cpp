/*
 * Looks up a numbered resource of the running executable and gives its bytes in place, without
 * copying them.
 */
#include "platform/ResourceData.hpp"

#include "platform/windows/WideText.hpp"

#include <windows.h>

bool FindResourceData(const char16_t* type, std::uint16_t number, const void*& data, std::size_t& size)
{
    // The executable that started the process holds the catalogue; its resources need no release.
    HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(number), AsWide(type));
    if (resource == nullptr)
        return false;
    HGLOBAL loaded = LoadResource(nullptr, resource);
    if (loaded == nullptr)
        return false;
    const DWORD length = SizeofResource(nullptr, resource);
    if (length == 0)
        return false;
    const void* locked = LockResource(loaded);
    if (locked == nullptr)
        return false;
    // Both outputs are set only after the last check, so a false answer leaves them as they were.
    // The caller must not free the data.
    data = locked;
    size = length;
    return true;
}
