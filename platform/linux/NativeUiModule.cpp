/*
 * Swaps function tables with the program that opens the module: its callbacks come in, the GTK and
 * sound calls go out.
 */
#include "platform/linux/NativeUi.hpp"

#include "platform/linux/GtkMessageBox.hpp"
#include "platform/linux/GtkNameDialog.hpp"
#include "platform/linux/GtkSession.hpp"
#include "platform/linux/SystemSounds.hpp"

const NativeUiHost* g_nativeUiHost = nullptr;

extern "C" __attribute__((visibility("default"))) const NativeUi* KUTERMIK_NATIVE_UI_ENTRY(const NativeUiHost* host)
{
    static const NativeUi ui = {&StartGtk, &ShowGtkMessageBox, &RunGtkNameDialog, &PlaySystemSound, &PumpGtk,
                                  &IsGtkPending, &GtkDescriptor};
    // Kept by address, not copied, so the host's table must outlive every call made through it.
    g_nativeUiHost = host;
    return &ui;
}
