#include "platform/ResourceData.hpp"

#include <gio/gio.h>

#include <string>

// The bundle of the catalogue and the icon that the build generates with glib-compile-resources.
extern "C" GResource* kutermik_assets_get_resource(void);

bool FindResourceData(const char16_t* type, std::uint16_t number, const void*& data, std::size_t& size)
{
    // Bundled as /kutermik/TYPE/number; the type names are plain ASCII.
    std::string path = "/kutermik/";
    for (const char16_t* unit = type; *unit != u'\0'; ++unit)
        path += static_cast<char>(*unit);
    path += "/" + std::to_string(number);

    GBytes* bytes =
        g_resource_lookup_data(kutermik_assets_get_resource(), path.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    if (bytes == nullptr)
        return false;
    gsize length = 0;
    const void* begin = g_bytes_get_data(bytes, &length);
    // The bundle is stored uncompressed in the executable, so the bytes stay where they are for the whole run.
    g_bytes_unref(bytes);
    if (length == 0)
        return false;
    data = begin;
    size = length;
    return true;
}
