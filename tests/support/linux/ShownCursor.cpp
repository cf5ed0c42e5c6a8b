#include "support/ShownCursor.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <memory>

std::vector<std::uint32_t> ShownCursor()
{
    // A connection of its own: the X server, not SFML, tells which cursor is on the screen.
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    int eventBase = 0;
    int errorBase = 0;
    if (!display || !XFixesQueryExtension(display.get(), &eventBase, &errorBase))
        return {};
    std::unique_ptr<XFixesCursorImage, int (*)(void*)> image(XFixesGetCursorImage(display.get()), XFree);
    if (!image)
        return {};
    return std::vector<std::uint32_t>(image->pixels, image->pixels + image->width * image->height);
}
