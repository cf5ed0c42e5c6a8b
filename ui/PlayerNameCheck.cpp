/*
 * Judges a typed name and turns the verdict into a Russian message for the player. The first rule
 * that matches decides, so the order of the tests is part of the result.
 */
#include "ui/PlayerNameCheck.hpp"

#include <algorithm>

namespace
{
// '|' also separates the fields of the records file.
const std::u16string FORBIDDEN_CHARACTERS = u"$|'\"";

// One nickname, in lower case and capitalised; other spellings pass.
const std::u16string FORBIDDEN_NICKNAMES[] = {u"балбес", u"Балбес"};
}

NameCheck CheckPlayerName(const std::u16string& name)
{
    // Has to precede the blanks test: std::all_of is true for an empty range, so an empty name
    // would come out as BlanksOnly.
    if (name.empty())
        return NameCheck::Empty;
    if (name.find_first_of(FORBIDDEN_CHARACTERS) != std::u16string::npos)
        return NameCheck::ForbiddenCharacter;
    if (std::all_of(name.begin(), name.end(), [](char16_t unit) { return unit == u' '; }))
        return NameCheck::BlanksOnly;
    // A nickname is refused inside a longer name too: "Балбес7" is Unacceptable, "БАЛБЕС" is
    // Accepted.
    for (const std::u16string& nickname : FORBIDDEN_NICKNAMES)
        if (name.find(nickname) != std::u16string::npos)
            return NameCheck::Unacceptable;
    return NameCheck::Accepted;
}

std::u16string NameCheckMessage(NameCheck check)
{
    switch (check)
    {
    case NameCheck::Empty:
        return u"Пожалуйста, введите имя.";
    case NameCheck::ForbiddenCharacter:
        // Spells out FORBIDDEN_CHARACTERS by hand, so a change there needs one here.
        return u"Нельзя использовать следующие символы: |, $, \", '.";
    case NameCheck::BlanksOnly:
        return u"Пожалуйста, введите нормальное имя.";
    case NameCheck::Unacceptable:
        return u"Неприемлемое имя.";
    case NameCheck::Accepted:
        break;
    }
    return std::u16string();
}
