#include "platform/linux/NativeUi.hpp"

#include "platform/FileStore.hpp"
#include "platform/ResourceData.hpp"
#include "platform/linux/WindowManagerRequests.hpp"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>

// Defined when the module's code is linked into this program; then nothing is opened.
extern "C" const NativeUi* KUTERMIK_NATIVE_UI_ENTRY(const NativeUiHost* host) __attribute__((weak));

namespace
{
const NativeUiHost HOST = {&FindResourceData, &PassOnWindowManagerRequests};

bool g_tried = false;
const NativeUi* g_ui = nullptr;

// Opens the module at one place; on failure adds the reason to the list.
const NativeUi* OpenModule(const std::filesystem::path& path, std::string& failures)
{
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const char* failure = nullptr;
    if (module != nullptr)
    {
        using Entry = const NativeUi* (*)(const NativeUiHost*);
        if (const auto entry = reinterpret_cast<Entry>(dlsym(module, KUTERMIK_NATIVE_UI_ENTRY_NAME)))
            return entry(&HOST);
        failure = dlerror();
        dlclose(module);
    }
    else
    {
        failure = dlerror();
    }
    failures += "\n  ";
    failures += failure != nullptr ? failure : path.c_str();
    return nullptr;
}

const NativeUi* Open()
{
    if (KUTERMIK_NATIVE_UI_ENTRY != nullptr)
        return KUTERMIK_NATIVE_UI_ENTRY(&HOST);

    std::string failures;
    std::filesystem::path executable;
    if (ExecutablePath(executable))
    {
        const std::filesystem::path folder = executable.parent_path();
        for (const std::filesystem::path& place : {folder, folder / KUTERMIK_NATIVE_UI_FROM_EXECUTABLE})
        {
            if (const NativeUi* ui = OpenModule(place / NATIVE_UI_MODULE, failures))
                return ui;
        }
    }
    else
    {
        failures += "\n  /proc/self/exe";
    }
    // There is no box to say it in: the game goes on with boxes of its own drawing, without the dialog and sounds.
    std::fprintf(stderr, "kutermik: диалог имени и звуки недоступны, окна сообщений рисует сама игра: не открылся модуль %s:%s\n",
                 NATIVE_UI_MODULE, failures.c_str());
    return nullptr;
}
}

const NativeUi* OpenNativeUi()
{
    if (!g_tried)
    {
        g_tried = true;
        g_ui = Open();
    }
    return g_ui;
}

const NativeUi* OpenedNativeUi()
{
    return g_ui;
}
