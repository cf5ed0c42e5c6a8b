/*
 * Filters and judges text entered as a player name. One function strips units that do not show and
 * lone surrogate halves, another tests a name against rules in a fixed order, and a third turns
 * the resulting code into the warning text. The check does no stripping of its own, so a name made
 * only of hidden units counts as empty only if the caller strips it first.
 */
#include "records/PlayerNameCheck.hpp"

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
    // This has to come before the blanks test: all_of is true for an empty range, so an empty name
    // would be reported as BlanksOnly.
    if (name.empty())
        return NameCheck::Empty;
    if (name.find_first_of(FORBIDDEN_CHARACTERS) != std::u16string::npos)
        return NameCheck::ForbiddenCharacter;
    if (std::all_of(name.begin(), name.end(), [](char16_t unit) { return unit == u' '; }))
        return NameCheck::BlanksOnly;
    // The search also matches inside a longer name, so "Балбес1" is refused too.
    for (const std::u16string& nickname : FORBIDDEN_NICKNAMES)
        if (name.find(nickname) != std::u16string::npos)
            return NameCheck::Unacceptable;
    return NameCheck::Accepted;
}

bool IsInvisibleNameUnit(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F)  // control characters
           || unit == 0x061C                               // the Arabic letter mark
           || (unit >= 0x200B && unit <= 0x200F)           // zero-width space, joiners and direction marks
           || (unit >= 0x2028 && unit <= 0x202E)           // line and paragraph separators, embeddings
           || (unit >= 0x2060 && unit <= 0x2069)           // word joiner, invisible operators, isolates
           || unit == 0xFEFF;                              // zero-width no-break space
}

std::u16string WithoutInvisibleCharacters(const std::u16string& text)
{
    std::u16string kept;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        const char16_t unit = text[at];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        // Only a high half followed by a low one is kept, and both are consumed together. A low
        // half met at the top of the loop is therefore always a lone one and is dropped.
        const bool pairs = at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF;
        if (high && pairs)
        {
            kept += text.substr(at, 2);
            ++at;
        }
        else if (!high && !low && !IsInvisibleNameUnit(unit))
        {
            kept += unit;
        }
    }
    return kept;
}

std::u16string NameCheckMessage(NameCheck check)
{
    switch (check)
    {
    case NameCheck::Empty:
        return u"Пожалуйста, введите имя.";
    case NameCheck::ForbiddenCharacter:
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
