#pragma once

#include <string>

// Rewrites a player name into the form that is stored and shown: default names, aliases,
// no rude word, the first field separator '|' turned into '/', at most 17 UTF-16 units.
void NormalizePlayerName(std::u16string& name);
