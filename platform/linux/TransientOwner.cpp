#include "platform/linux/TransientOwner.hpp"

#include <gdk/gdkx.h>

#include <algorithm>

CTransientOwner::CTransientOwner(GtkWindow* window, sf::WindowHandle owner) : m_window(window)
{
    gtk_widget_realize(GTK_WIDGET(m_window));
    if (owner == 0)
        return;
    // For one of our own GTK windows GDK hands back that window itself, with a reference more.
    m_owner = gdk_x11_window_foreign_new_for_display(gdk_display_get_default(), owner);
    if (m_owner != nullptr)
        gdk_window_set_transient_for(gtk_widget_get_window(GTK_WIDGET(m_window)), m_owner);
}

CTransientOwner::~CTransientOwner()
{
    if (m_owner != nullptr)
        g_object_unref(m_owner);
}

void CTransientOwner::CentreOnOwner()
{
    if (m_owner == nullptr)
        return;
    int ownerX = 0;
    int ownerY = 0;
    gdk_window_get_origin(m_owner, &ownerX, &ownerY);
    GtkRequisition size;
    gtk_widget_get_preferred_size(GTK_WIDGET(m_window), nullptr, &size);
    int x = ownerX + (gdk_window_get_width(m_owner) - size.width) / 2;
    int y = ownerY + (gdk_window_get_height(m_owner) - size.height) / 2;

    // An owner partly off the screen must not take the window with it: it stays inside the work
    // area of the owner's monitor, its top-left corner first.
    if (GdkMonitor* monitor = gdk_display_get_monitor_at_window(gdk_display_get_default(), m_owner))
    {
        GdkRectangle area;
        gdk_monitor_get_workarea(monitor, &area);
        x = std::max(area.x, std::min(x, area.x + area.width - size.width));
        y = std::max(area.y, std::min(y, area.y + area.height - size.height));
    }
    gtk_window_move(m_window, x, y);
}
