#pragma once

#include <cstdint>
#include <vector>

// A catalogue file linked into the executable by the build.
struct EmbeddedAsset
{
    const char16_t* type;
    std::uint16_t number;
    const unsigned char* begin;
    const unsigned char* end;
};

// Every embedded catalogue file; the build generates the list from assets/data.
const std::vector<EmbeddedAsset>& EmbeddedAssets();
