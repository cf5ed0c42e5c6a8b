/*
 * Builds decimal text through std::to_string; the UTF-16 variants then copy it character by
 * character, which is enough because digits and the minus sign keep their values in UTF-16.
 */
#include "assets/NumberText.hpp"

namespace
{
std::u16string Widen(const std::string& digits)
{
    return std::u16string(digits.begin(), digits.end());
}
}

std::string UIntToString(std::uint32_t value)
{
    return std::to_string(value);
}

std::string IntToString(std::int32_t value)
{
    return std::to_string(value);
}

std::u16string UInt64ToWString(std::uint64_t value)
{
    return Widen(std::to_string(value));
}

std::u16string IntToWString(std::int32_t value)
{
    return Widen(std::to_string(value));
}

std::u16string UIntToWString(std::uint32_t value)
{
    return Widen(std::to_string(value));
}
