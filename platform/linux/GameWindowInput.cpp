#include "platform/GameWindowInput.hpp"

#include "platform/linux/GtkSession.hpp"
#include "platform/linux/WindowManagerRequests.hpp"

void PumpNativeUi()
{
    // Also serves the clipboard: text copied out of a GTK entry is handed over only while GTK runs.
    PumpGtk();
    PassOnWindowManagerRequests();
}
