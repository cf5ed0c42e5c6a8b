#pragma once

#include "platform/MessageBoxes.hpp"
#include "platform/NameDialog.hpp"

#include <cstddef>
#include <cstdint>

// The boxes, the name dialog and the system sounds are GTK 3's and libcanberra's. Linking those into the
// executable would load some fifty libraries before the first frame of every start, boxes or not, so they
// live in a module of their own (kutermik-gtk.so) that the program opens at the first box, dialog or sound.
// The module is built with the program and ships with it; the two tables below are all they share.

// What the module takes from the program that opens it.
struct NativeUiHost
{
    bool (*findResourceData)(const char16_t* type, std::uint16_t number, const void*& data, std::size_t& size);
    void (*passOnWindowManagerRequests)();
};

// What the module gives: the calls behind CSystemMessageBoxes and CSystemNameDialog, and the pump.
struct NativeUi
{
    // Starts the toolkit if it is not running yet; false when it cannot show anything (no display it can use).
    bool (*start)();
    bool (*showMessageBox)(sf::WindowHandle owner, const std::u16string& text, const std::u16string& caption,
                           BoxKind kind, CGameWindowInput* gameWindow);
    int (*runNameDialog)(CNameDialogHandler& dialog, sf::WindowHandle owner, CGameWindowInput* gameWindow);
    void (*playSound)(BeepKind kind);
    // Gives GTK a moment, once it runs; returns at once when it has nothing to do.
    void (*pump)();
    // Whether GTK has something to do now, which a pump would take on.
    bool (*pending)();
    // The connection GTK's display speaks through, readable when GTK has more to do; -1 while GTK is not running.
    int (*descriptor)();
};

// The module's one exported function. The build names it (platform/linux/CMakeLists.txt) with a digest of the
// headers whose types the program and the module share, so a module left over from another build is refused
// rather than called with types laid out otherwise.
#ifndef KUTERMIK_NATIVE_UI_ENTRY
#error "the build names the native UI module's entry function"
#endif
#define KUTERMIK_NATIVE_UI_NAME_OF(entry) #entry
#define KUTERMIK_NATIVE_UI_NAME(entry) KUTERMIK_NATIVE_UI_NAME_OF(entry)
#define KUTERMIK_NATIVE_UI_ENTRY_NAME KUTERMIK_NATIVE_UI_NAME(KUTERMIK_NATIVE_UI_ENTRY)
extern "C" const NativeUi* KUTERMIK_NATIVE_UI_ENTRY(const NativeUiHost* host);

// The module's file name. It is looked for beside the executable (a build or a portable copy), then in the
// installed copy's library folder.
constexpr char NATIVE_UI_MODULE[] = "kutermik-gtk.so";

// The native UI, opened at the first call; null when it cannot be (the reason goes to the standard error
// once). Programs that link the module's code in (the tests) use that and open nothing.
const NativeUi* OpenNativeUi();

// The native UI when it has been opened already, else null: what is per frame must not open it.
const NativeUi* OpenedNativeUi();

// Inside the module: the program that opened it (set by the entry function).
extern const NativeUiHost* g_nativeUiHost;
