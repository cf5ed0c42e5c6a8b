/*
 * Copies a name from left to right, looking one unit ahead so that a whole surrogate pair passes
 * before its halves could be replaced as lone ones.
 */
#include "records/DisplayName.hpp"

namespace
{
constexpr char16_t REPLACEMENT = u'\xFFFD';

bool IsControl(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
}

std::u16string DisplayName(const std::u16string& name)
{
    std::u16string shown;
    for (std::size_t at = 0; at < name.size(); ++at)
    {
        const char16_t unit = name[at];
        // The bound is tested before the next unit is read; a high half at the very end therefore
        // falls through and is replaced.
        if (IsHighSurrogate(unit) && at + 1 < name.size() && IsLowSurrogate(name[at + 1]))
        {
            shown += name.substr(at, 2);
            ++at;
        }
        else if (IsControl(unit) || IsHighSurrogate(unit) || IsLowSurrogate(unit))
        {
            shown += REPLACEMENT;
        }
        else
        {
            shown += unit;
        }
    }
    return shown;
}
