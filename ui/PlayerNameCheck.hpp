#pragma once

#include <string>

// What the name dialog thinks of a typed name.
enum class NameCheck
{
    Accepted,
    Empty,
    ForbiddenCharacter, // '$', '|', '\'' or '"' anywhere
    BlanksOnly,         // nothing but spaces
    Unacceptable,       // holds a forbidden nickname
};

// Checks a typed name by the dialog's rules, first match wins.
NameCheck CheckPlayerName(const std::u16string& name);

// The warning that tells the player why a name was refused; empty for an accepted name.
std::u16string NameCheckMessage(NameCheck check);
