#pragma once

#include <string>

// The best player's caption under the table: the name cut to six UTF-16 units with an ellipsis,
// ending in a single "!".
std::u16string BestPlayerCaption(const std::u16string& name);
