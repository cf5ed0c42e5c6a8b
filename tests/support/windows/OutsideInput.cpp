#include "support/OutsideInput.hpp"

#include <windows.h>

void PressSpaceFromOutside(sf::WindowHandle window)
{
    // Posted into the window's thread's queue, as the system queues a key for it.
    PostMessageW(window, WM_KEYDOWN, VK_SPACE, 1);
}
