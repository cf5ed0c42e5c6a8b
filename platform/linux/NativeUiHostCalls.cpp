#include "platform/linux/NativeUi.hpp"

#include "platform/ResourceData.hpp"
#include "platform/linux/WindowManagerRequests.hpp"

// The module's own code calls these as the program's code does; inside the module they go to the program
// that opened it, which owns the catalogue and the window manager's connection.

bool FindResourceData(const char16_t* type, std::uint16_t number, const void*& data, std::size_t& size)
{
    return g_nativeUiHost != nullptr && g_nativeUiHost->findResourceData(type, number, data, size);
}

void PassOnWindowManagerRequests()
{
    if (g_nativeUiHost != nullptr)
        g_nativeUiHost->passOnWindowManagerRequests();
}
