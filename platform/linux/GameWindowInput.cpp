#include "platform/GameWindowInput.hpp"

#include "platform/linux/NativeUi.hpp"
#include "platform/linux/WindowManagerRequests.hpp"

void PumpNativeUi()
{
    // Also serves the clipboard: text copied out of a GTK entry is handed over only while GTK runs.
    if (const NativeUi* ui = OpenedNativeUi())
        ui->pump();
    PassOnWindowManagerRequests();
}
