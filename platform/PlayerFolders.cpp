#include "platform/PlayerFolders.hpp"

#include <system_error>

// Set by the build option KUTERMIK_INSTALLED_COPY, which the packages turn on.
#ifndef KUTERMIK_INSTALLED_COPY
#define KUTERMIK_INSTALLED_COPY 0
#endif

CopyKind ThisCopyKind(const std::filesystem::path& executableFolder)
{
    if (KUTERMIK_INSTALLED_COPY)
        return CopyKind::Installed;
    std::error_code error;
    return std::filesystem::is_regular_file(executableFolder / INSTALLED_MARKER_NAME, error) ? CopyKind::Installed
                                                                                              : CopyKind::Portable;
}
