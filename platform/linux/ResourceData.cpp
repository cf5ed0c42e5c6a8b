#include "platform/ResourceData.hpp"

#include "platform/linux/EmbeddedAssets.hpp"

#include <string_view>

bool FindResourceData(const char16_t* type, std::uint16_t number, const void*& data, std::size_t& size)
{
    for (const EmbeddedAsset& asset : EmbeddedAssets())
    {
        if (asset.number != number || std::u16string_view(asset.type) != type)
            continue;
        const std::size_t length = static_cast<std::size_t>(asset.end - asset.begin);
        if (length == 0)
            return false;
        data = asset.begin;
        size = length;
        return true;
    }
    return false;
}
