/*
 * Finds the program's open GTK dialogs from a GLib timer and answers them with a simulated Return
 * key. Expect sets how many are to come and starts the timer; each tick looks up GTK in the
 * already loaded library, picks a mapped dialog, focuses its X window and presses the key. The
 * press does not count a box as answered: only its destroy signal lowers the count and records the
 * times. Once none are pending, the timer removes itself.
 */
#include "bench/game/BoxCloser.hpp"

#include "bench/Measure.hpp"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <dlfcn.h>

namespace
{
constexpr guint TICK_MILLISECONDS = 5;
constexpr std::int64_t PRESS_AGAIN_NS = 500'000'000; // a box still up this long after Return gets it again

// IsViewable means that the window and all its ancestors are mapped. X refuses the focus to a
// window that is not viewable, so this is checked before any key is sent.
bool IsOnScreen(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

// The game does not link GTK (its native UI module opens it at the first box), and the benchmark must start
// as the game does: the few GTK calls are taken from the copy the module loaded. GLib's are linked.
struct Gtk
{
    decltype(&gtk_window_list_toplevels) listToplevels;
    decltype(&gtk_dialog_get_type) dialogType;
    decltype(&gtk_widget_get_mapped) isMapped;
    decltype(&gtk_widget_get_window) windowOf;
    decltype(&gdk_x11_window_get_xid) xidOf;
    decltype(&gdk_display_get_default) defaultDisplay;
    decltype(&gdk_x11_display_get_xdisplay) xDisplayOf;
    decltype(&gdk_x11_display_error_trap_push) trapErrors;
    decltype(&gdk_x11_display_error_trap_pop_ignored) untrapErrors;
};

template <typename Function>
bool Take(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// GTK once the game has started it, else null.
const Gtk* StartedGtk()
{
    static Gtk gtk{};
    static bool found = false;
    if (!found)
    {
        // RTLD_NOLOAD yields a handle only if the library is already in the process. Until then
        // the result is null and a later tick tries again; after one full success the lookup is
        // skipped.
        void* library = dlopen("libgtk-3.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (library == nullptr)
            return nullptr;
        found = Take(library, "gtk_window_list_toplevels", gtk.listToplevels) &&
                Take(library, "gtk_dialog_get_type", gtk.dialogType) &&
                Take(library, "gtk_widget_get_mapped", gtk.isMapped) &&
                Take(library, "gtk_widget_get_window", gtk.windowOf) &&
                Take(library, "gdk_x11_window_get_xid", gtk.xidOf) &&
                Take(library, "gdk_display_get_default", gtk.defaultDisplay) &&
                Take(library, "gdk_x11_display_get_xdisplay", gtk.xDisplayOf) &&
                Take(library, "gdk_x11_display_error_trap_push", gtk.trapErrors) &&
                Take(library, "gdk_x11_display_error_trap_pop_ignored", gtk.untrapErrors);
        // The module holds the library open for the rest of the run.
        dlclose(library);
        if (!found)
            return nullptr;
    }
    // A loaded library may not be initialised yet; there is no default display until it is.
    return gtk.defaultDisplay() != nullptr ? &gtk : nullptr;
}
}

CBoxCloser::~CBoxCloser()
{
    // The timer holds a bare pointer to this object and must not fire after it is gone.
    if (m_timer != 0)
        g_source_remove(m_timer);
}

void CBoxCloser::Expect(int count)
{
    // The count is replaced, not added to, and a timer that is still running is kept.
    m_pending = count;
    m_lastAnsweredNs = -1;
    m_lastGoneNs = -1;
    if (count > 0 && m_timer == 0)
        m_timer = g_timeout_add(TICK_MILLISECONDS, reinterpret_cast<GSourceFunc>(&CBoxCloser::OnTick), this);
}

int CBoxCloser::OnTick(void* closer)
{
    CBoxCloser* self = static_cast<CBoxCloser*>(closer);
    if (self->m_pending > 0)
        self->AnswerShownBox();
    if (self->m_pending > 0)
        return G_SOURCE_CONTINUE;
    // GLib drops the source on this return, so the id is cleared for the next Expect to start a
    // new timer.
    self->m_timer = 0;
    return G_SOURCE_REMOVE;
}

bool CBoxCloser::AnswerShownBox()
{
    const Gtk* gtk = StartedGtk();
    if (gtk == nullptr)
        return false;
    GList* windows = gtk->listToplevels();
    GtkWidget* box = nullptr;
    for (GList* item = windows; item != nullptr && box == nullptr; item = item->next)
    {
        GtkWidget* window = static_cast<GtkWidget*>(item->data);
        if (g_type_check_instance_is_a(reinterpret_cast<GTypeInstance*>(window), gtk->dialogType()) &&
            gtk->isMapped(window))
            box = window;
    }
    // This frees the list alone; the widgets stay GTK's.
    g_list_free(windows);
    if (box == nullptr)
        return false;

    const std::int64_t now = NowNs();
    // At a tick every 5 ms, a box that takes 500 ms to close would otherwise get about 100
    // presses.
    if (box == m_answering && now - m_pressNs < PRESS_AGAIN_NS)
        return false;
    GdkDisplay* gdkDisplay = gtk->defaultDisplay();
    Display* display = gtk->xDisplayOf(gdkDisplay);
    const Window xid = gtk->xidOf(gtk->windowOf(box));
    if (!IsOnScreen(display, xid))
        return false;

    // Connected once per box, so a repeated press does not make OnBoxGone run twice.
    if (box != m_answering)
        g_signal_connect(box, "destroy", G_CALLBACK(&CBoxCloser::OnBoxGone), this);
    m_answering = box;
    m_pressNs = now;
    // The box may vanish after the check above; the trap keeps the resulting X error from ending
    // the program.
    gtk->trapErrors(gdkDisplay);
    XSetInputFocus(display, xid, RevertToParent, CurrentTime);
    const KeyCode returnKey = XKeysymToKeycode(display, XK_Return);
    XTestFakeKeyEvent(display, returnKey, True, CurrentTime);
    XTestFakeKeyEvent(display, returnKey, False, CurrentTime);
    XFlush(display);
    gtk->untrapErrors(gdkDisplay);
    return true;
}

void CBoxCloser::OnBoxGone(void* box, void* closer)
{
    CBoxCloser* self = static_cast<CBoxCloser*>(closer);
    if (box != self->m_answering)
        return;
    // Cleared because a later box may be allocated at the same address and must count as new.
    self->m_answering = nullptr;
    self->m_lastAnsweredNs = self->m_pressNs;
    self->m_lastGoneNs = NowNs();
    if (self->m_pending > 0)
        --self->m_pending;
}
