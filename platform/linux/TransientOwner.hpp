#pragma once

#include <SFML/Window/WindowHandle.hpp>

#include <gtk/gtk.h>

// Ties a GTK window to the native window that owns it (the SFML game window, or a GTK dialog) for
// as long as it lives: the window manager keeps it above its owner and treats the two as one.
class CTransientOwner
{
public:
    // Realises the window and makes it transient for the owner; a null or vanished owner leaves it free.
    CTransientOwner(GtkWindow* window, sf::WindowHandle owner);
    ~CTransientOwner();
    CTransientOwner(const CTransientOwner&) = delete;
    CTransientOwner& operator=(const CTransientOwner&) = delete;

    // Moves the window, at its natural size, to the centre of the owner and inside the owner's screen.
    // GTK can centre only on a GTK parent.
    void CentreOnOwner();

private:
    GtkWindow* m_window;
    GdkWindow* m_owner = nullptr; // GDK's view of the owner; it must outlive the tie
};
