#pragma once

#include <string>

// Rewrites a player name into the form that is stored and shown: default names, aliases,
// no rude word, no field separator, at most 17 UTF-16 units.
void NormalizePlayerName(std::u16string& name);
