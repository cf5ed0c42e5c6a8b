#pragma once

#include <cstddef>
#include <cstdint>

// Finds one of the executable's embedded resources by type name ("PNG", "JPG", "TTF") and number.
// The bytes stay valid for the whole run. False when there is no such resource or it is empty.
bool FindResourceData(const char16_t* type, std::uint16_t number, const void*& data, std::size_t& size);
