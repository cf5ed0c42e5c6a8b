#include "platform/linux/GtkSession.hpp"

#include "platform/ResourceData.hpp"
#include "platform/ResourceIds.hpp"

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

// Every GTK window after this one offers the desktop the program's icon at each size, as the game windows do.
void ShowProgramIconOnGtkWindows()
{
    GList* icons = nullptr;
    for (const ResourceId number : PROGRAM_ICON_PICTURES)
    {
        const void* data = nullptr;
        std::size_t size = 0;
        if (!FindResourceData(u"ICON", number, data, size))
            continue;
        GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
        if (gdk_pixbuf_loader_write(loader, static_cast<const guchar*>(data), size, nullptr) &&
            gdk_pixbuf_loader_close(loader, nullptr))
        {
            if (GdkPixbuf* icon = gdk_pixbuf_loader_get_pixbuf(loader))
                icons = g_list_append(icons, g_object_ref(icon));
        }
        else
        {
            gdk_pixbuf_loader_close(loader, nullptr);
        }
        g_object_unref(loader);
    }
    // GTK keeps its own references to the list's pictures.
    gtk_window_set_default_icon_list(icons);
    g_list_free_full(icons, g_object_unref);
}
}

bool StartGtk()
{
    if (g_state == GtkState::NotTried)
    {
        // Boxes must be transient for the SFML window, and only the X11 backend can refer to it.
        gdk_set_allowed_backends("x11");
        // One class for every window of the program, the game's own included: docks group them by it.
        g_set_prgname("kutermik");
        gdk_set_program_class("Kutermik");
        g_state = gtk_init_check(nullptr, nullptr) ? GtkState::Started : GtkState::Failed;
        if (g_state == GtkState::Started)
            ShowProgramIconOnGtkWindows();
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

bool IsGtkPending()
{
    return IsGtkStarted() && gtk_events_pending();
}

int GtkDescriptor()
{
    if (!IsGtkStarted())
        return -1;
    GdkDisplay* display = gdk_display_get_default();
    return display != nullptr && GDK_IS_X11_DISPLAY(display) ? ConnectionNumber(gdk_x11_display_get_xdisplay(display)) : -1;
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
