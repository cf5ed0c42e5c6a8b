/*
 * Makes input for windows in two ways over GTK's X connection. PressKey fakes real keystrokes
 * through the XTest extension, which go wherever the keyboard focus is. The Send functions fill in
 * an event and pass it to one helper that addresses it to a single window, whatever has the focus.
 * Both ways flush, since Xlib otherwise keeps requests in its buffer.
 */
#include "support/linux/XInput.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

namespace
{
// Delivers the event straight to the window, past the pointer and the keyboard focus.
void SendToWindow(sf::WindowHandle window, XEvent event, long mask)
{
    // The window field lies at the same place in key, button and client message events, so this
    // one assignment serves them all.
    event.xany.window = window;
    XSendEvent(GtkXDisplay(), window, False, mask, &event);
    XFlush(GtkXDisplay());
}
}

Display* GtkXDisplay()
{
    return GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
}

sf::WindowHandle XidOf(GtkWidget* window)
{
    return gdk_x11_window_get_xid(gtk_widget_get_window(window));
}

void PressKey(GtkWidget* window, unsigned long key, unsigned long modifier)
{
    Display* display = GtkXDisplay();
    // Faked keys follow the focus, so it is set first; X accepts only a viewable window here.
    XSetInputFocus(display, XidOf(window), RevertToParent, CurrentTime);
    if (modifier != NoSymbol)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, modifier), True, CurrentTime);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, CurrentTime);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), False, CurrentTime);
    // Released after the key, so that the modifier is held for both its press and its release.
    if (modifier != NoSymbol)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, modifier), False, CurrentTime);
    XFlush(display);
}

void SendButton(sf::WindowHandle window, int type)
{
    XEvent event{};
    event.xbutton.type = type;
    event.xbutton.root = DefaultRootWindow(GtkXDisplay());
    event.xbutton.x = 20;
    event.xbutton.y = 20;
    event.xbutton.button = Button1;
    event.xbutton.same_screen = True;
    SendToWindow(window, event, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask);
}

void SendKeyPress(sf::WindowHandle window, unsigned long key)
{
    XEvent event{};
    event.xkey.type = KeyPress;
    event.xkey.root = DefaultRootWindow(GtkXDisplay());
    event.xkey.keycode = XKeysymToKeycode(GtkXDisplay(), key);
    event.xkey.same_screen = True;
    SendToWindow(window, event, KeyPressMask);
}

void SendCloseRequest(sf::WindowHandle window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.message_type = XInternAtom(GtkXDisplay(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(GtkXDisplay(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty mask the X server delivers the event to the client that created the window,
    // whichever events it selected.
    SendToWindow(window, event, NoEventMask);
}
