#include "platform/linux/GtkSession.hpp"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <clocale>

namespace
{
enum class GtkState
{
    NotTried,
    Started,
    Failed,
};

GtkState g_state = GtkState::NotTried;
}

bool StartGtk()
{
    if (g_state == GtkState::NotTried)
    {
        // Boxes must be transient for the SFML window, and only the X11 backend can refer to it.
        gdk_set_allowed_backends("x11");
        g_state = gtk_init_check(nullptr, nullptr) ? GtkState::Started : GtkState::Failed;
        // GTK takes on the user's locale; numbers must go on being written the C way.
        std::setlocale(LC_NUMERIC, "C");
    }
    return g_state == GtkState::Started;
}

bool IsGtkStarted()
{
    return g_state == GtkState::Started;
}

void PumpGtk()
{
    if (IsGtkStarted() && gtk_events_pending())
        gtk_main_iteration_do(FALSE);
}

void FlushGtk()
{
    if (!IsGtkStarted())
        return;
    while (gtk_events_pending())
        gtk_main_iteration_do(FALSE);
    gdk_display_flush(gdk_display_get_default());
}

GdkWindow* ForeignGdkWindow(unsigned long window)
{
    GdkWindow* view = gdk_x11_window_foreign_new_for_display(gdk_display_get_default(), window);
    if (view != nullptr)
        gdk_window_set_events(view, static_cast<GdkEventMask>(gdk_window_get_events(view) | GDK_STRUCTURE_MASK));
    return view;
}
