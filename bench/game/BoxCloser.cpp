#include "bench/game/BoxCloser.hpp"

#include "bench/Measure.hpp"
#include "platform/linux/GtkSession.hpp"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace
{
constexpr guint TICK_MILLISECONDS = 5;
constexpr std::int64_t PRESS_AGAIN_NS = 500'000'000; // a box still up this long after Return gets it again

bool IsOnScreen(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}
}

CBoxCloser::~CBoxCloser()
{
    if (m_timer != 0)
        g_source_remove(m_timer);
}

void CBoxCloser::Expect(int count)
{
    m_pending = count;
    m_lastAnsweredNs = -1;
    m_lastGoneNs = -1;
    if (count > 0 && m_timer == 0)
        m_timer = g_timeout_add(TICK_MILLISECONDS, reinterpret_cast<GSourceFunc>(&CBoxCloser::OnTick), this);
}

int CBoxCloser::OnTick(void* closer)
{
    CBoxCloser* self = static_cast<CBoxCloser*>(closer);
    if (self->m_pending > 0 && IsGtkStarted())
        self->AnswerShownBox();
    if (self->m_pending > 0)
        return G_SOURCE_CONTINUE;
    self->m_timer = 0;
    return G_SOURCE_REMOVE;
}

bool CBoxCloser::AnswerShownBox()
{
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* box = nullptr;
    for (GList* item = windows; item != nullptr && box == nullptr; item = item->next)
    {
        GtkWidget* window = GTK_WIDGET(item->data);
        if (GTK_IS_DIALOG(window) && gtk_widget_get_mapped(window))
            box = window;
    }
    g_list_free(windows);
    if (box == nullptr)
        return false;

    const std::int64_t now = NowNs();
    if (box == m_answering && now - m_pressNs < PRESS_AGAIN_NS)
        return false;
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    const Window xid = gdk_x11_window_get_xid(gtk_widget_get_window(box));
    if (!IsOnScreen(display, xid))
        return false;

    if (box != m_answering)
        g_signal_connect(box, "destroy", G_CALLBACK(&CBoxCloser::OnBoxGone), this);
    m_answering = box;
    m_pressNs = now;
    GdkDisplay* gdkDisplay = gdk_display_get_default();
    gdk_x11_display_error_trap_push(gdkDisplay);
    XSetInputFocus(display, xid, RevertToParent, CurrentTime);
    const KeyCode returnKey = XKeysymToKeycode(display, XK_Return);
    XTestFakeKeyEvent(display, returnKey, True, CurrentTime);
    XTestFakeKeyEvent(display, returnKey, False, CurrentTime);
    XFlush(display);
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    return true;
}

void CBoxCloser::OnBoxGone(void* box, void* closer)
{
    CBoxCloser* self = static_cast<CBoxCloser*>(closer);
    if (box != self->m_answering)
        return;
    self->m_answering = nullptr;
    self->m_lastAnsweredNs = self->m_pressNs;
    self->m_lastGoneNs = NowNs();
    if (self->m_pending > 0)
        --self->m_pending;
}
