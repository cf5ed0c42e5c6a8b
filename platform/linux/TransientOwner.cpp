#include "platform/linux/TransientOwner.hpp"

#include <gdk/gdkx.h>

CTransientOwner::CTransientOwner(GtkWindow* window, sf::WindowHandle owner) : m_window(window)
{
    gtk_widget_realize(GTK_WIDGET(m_window));
    if (owner == 0)
        return;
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
    gtk_window_move(m_window, ownerX + (gdk_window_get_width(m_owner) - size.width) / 2,
                    ownerY + (gdk_window_get_height(m_owner) - size.height) / 2);
}
