#include "platform/linux/SystemSounds.hpp"

#include "platform/linux/GtkSession.hpp"

#include <canberra-gtk.h>

void PlaySystemSound(BeepKind kind)
{
    if (!StartGtk())
        return;
    // The freedesktop sound theme's names for the error icon's sound and the simple beep.
    const char* sound = kind == BeepKind::Error ? "dialog-error" : "bell";
    if (ca_context_play(ca_gtk_context_get(), 0, CA_PROP_EVENT_ID, sound, nullptr) != CA_SUCCESS)
        gdk_display_beep(gdk_display_get_default());
}
