#pragma once

// Whether a UTF-16 code unit opens a surrogate pair; a text cut right after it would split a character.
inline bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
