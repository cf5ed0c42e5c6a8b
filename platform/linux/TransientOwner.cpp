#include "platform/linux/TransientOwner.hpp"

#include "platform/Placement.hpp"
#include "platform/linux/GtkSession.hpp"

#include <gdk/gdkx.h>

CTransientOwner::CTransientOwner(GtkWindow* window, sf::WindowHandle owner) : m_window(window)
{
    gtk_widget_realize(GTK_WIDGET(m_window));
    if (owner == 0)
        return;
    // For one of our own GTK windows GDK hands back that window itself, with a reference more.
    m_owner = ForeignGdkWindow(owner);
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
    // Frames are compared with frames: the owner's frame is on the screen, and the window's own frame,
    // not drawn yet, is taken to be as wide round it as the owner's (one window manager, one theme).
    GdkRectangle ownerFrame;
    gdk_window_get_frame_extents(m_owner, &ownerFrame);
    const int frameWidth = ownerFrame.width - gdk_window_get_width(m_owner);
    const int frameHeight = ownerFrame.height - gdk_window_get_height(m_owner);
    GtkRequisition size;
    gtk_widget_get_preferred_size(GTK_WIDGET(m_window), nullptr, &size);
    const int width = size.width + frameWidth;
    const int height = size.height + frameHeight;

    // An owner partly off the screen must not take the window with it: it stays inside the work
    // area of the owner's monitor, its top-left corner first.
    const ScreenRect owner = {ownerFrame.x, ownerFrame.y, ownerFrame.width, ownerFrame.height};
    ScreenRect bounds = {ownerFrame.x, ownerFrame.y, width, height};
    if (GdkMonitor* monitor = gdk_display_get_monitor_at_window(gdk_display_get_default(), m_owner))
    {
        GdkRectangle area;
        gdk_monitor_get_workarea(monitor, &area);
        bounds = {area.x, area.y, area.width, area.height};
    }
    const ScreenPoint at = CentredOrigin(width, height, owner, bounds);
    // With GTK's default north-west gravity the frame's top-left corner goes where the window is moved.
    gtk_window_move(m_window, at.x, at.y);
}
