#include "support/OutsideInput.hpp"

#include <X11/Xlib.h>
#include <X11/keysym.h>

void PressSpaceFromOutside(sf::WindowHandle window)
{
    // A connection of its own: Xlib's connections are not shared between threads.
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    XEvent event{};
    event.xkey.type = KeyPress;
    event.xkey.window = window;
    event.xkey.root = DefaultRootWindow(display);
    event.xkey.keycode = XKeysymToKeycode(display, XK_space);
    event.xkey.same_screen = True;
    XSendEvent(display, window, False, KeyPressMask, &event);
    XCloseDisplay(display);
}
