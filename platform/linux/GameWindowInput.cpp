#include "platform/GameWindowInput.hpp"

#include "platform/linux/NativeUi.hpp"
#include "platform/linux/WindowManagerRequests.hpp"

#include <GL/glx.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <climits>
#include <vector>

void PumpNativeUi()
{
    // Also serves the clipboard: text copied out of a GTK entry is handed over only while GTK runs.
    if (const NativeUi* ui = OpenedNativeUi())
        ui->pump();
    PassOnWindowManagerRequests();
}

namespace
{
Bool IsFor(Display*, XEvent* event, XPointer window)
{
    return event->xany.window == *reinterpret_cast<Window*>(window);
}

// Whether Xlib has read an event for the window already, which waiting on the connection would not see.
bool HasQueuedEventFor(Display* display, Window window)
{
    XEvent event;
    if (!XCheckIfEvent(display, &event, &IsFor, reinterpret_cast<XPointer>(&window)))
        return false;
    XPutBackEvent(display, &event);
    return true;
}
}

void CGameWindowInput::WaitForInput(std::uint64_t milliseconds)
{
    // A close request kept from a modal window is input already. SFML hears the window on the connection its
    // drawing context speaks through.
    if (m_closeRequested || !m_window.isOpen() || !m_window.setActive(true))
        return;
    Display* sfml = glXGetCurrentDisplay();
    const NativeUi* ui = OpenedNativeUi();
    if (sfml == nullptr || HasQueuedEventFor(sfml, m_window.getSystemHandle()) || WindowManagerRequestsWaiting() ||
        (ui != nullptr && ui->pending()))
        return;
    XFlush(sfml);

    std::vector<pollfd> connections = {{ConnectionNumber(sfml), POLLIN, 0}};
    for (const int descriptor : {WindowManagerRequestsDescriptor(), ui != nullptr ? ui->descriptor() : -1})
    {
        if (descriptor >= 0)
            connections.push_back({descriptor, POLLIN, 0});
    }
    const int timeout = milliseconds >= static_cast<std::uint64_t>(INT_MAX) ? -1 : static_cast<int>(milliseconds);
    poll(connections.data(), connections.size(), timeout);
}
