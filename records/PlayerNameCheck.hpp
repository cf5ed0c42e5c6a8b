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

// Whether a code unit never belongs in a name: a control character (C0, DEL, C1), a line or paragraph
// separator, a direction mark or embedding, or a zero-width character. None of them shows, and some would
// reorder or break the records screen's text.
bool IsInvisibleNameUnit(char16_t unit);

// The text without its invisible units and without halves of surrogate pairs that stand alone: what the
// name field takes of a typed or pasted text, and what the dialog checks.
std::u16string WithoutInvisibleCharacters(const std::u16string& text);

// The warning that tells the player why a name was refused; empty for an accepted name.
std::u16string NameCheckMessage(NameCheck check);
