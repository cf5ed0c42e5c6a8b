#pragma once

#include <cstdint>
#include <string>

// Decimal text of a number: no separators, no leading zeros or spaces, a minus only for negative values.
std::string UIntToString(std::uint32_t value);
std::string IntToString(std::int32_t value);
std::u16string UInt64ToWString(std::uint64_t value);
std::u16string IntToWString(std::int32_t value);
std::u16string UIntToWString(std::uint32_t value);
