#pragma once

#include <cstdint>
#include <vector>

// The cursor the system shows for the pointer now, as something two readings can be compared by;
// empty when it cannot be read.
std::vector<std::uint32_t> ShownCursor();
