#pragma once

#include <cstddef>
#include <string>

// The longest name that is stored or shown, in UTF-16 code units.
inline constexpr std::size_t MAX_NAME_UNITS = 17;

// Rewrites a player name into the form that is stored and shown: default names, aliases,
// no rude word, the first field separator '|' turned into '/', at most 17 UTF-16 units.
void NormalizePlayerName(std::u16string& name);
