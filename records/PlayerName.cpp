#include "records/PlayerName.hpp"

#include "records/Utf16Units.hpp"

namespace
{
constexpr char16_t DEFAULT_NAME[] = u"Игрок";

enum class Match
{
    WholeName,
    Anywhere,
};

struct Alias
{
    Match match;
    const char16_t* pattern;
    const char16_t* replacement;
};

// Forms of a few first names, each mapped to one canonical form; later rows test the replaced name.
constexpr Alias ALIASES[] = {
    {Match::WholeName, u"вася", u"Вася"},
    {Match::WholeName, u"dfcz", u"Вася"}, // вася typed with the Latin layout on
    {Match::WholeName, u"васёк", u"Вася"},
    {Match::WholeName, u"Васёк", u"Вася"},
    {Match::WholeName, u"сеня", u"Сеня"},
    {Match::Anywhere, u"семён", u"Сеня"},
    {Match::Anywhere, u"СЕМЁН", u"Сеня"},
    {Match::Anywhere, u"сенечка", u"Сенатор"},
    {Match::Anywhere, u"Сенечка", u"Сенатор"},
    {Match::Anywhere, u"СЕНЕЧКА", u"Сенатор"},
};

constexpr const char16_t* RUDE_WORDS[] = {u"какашка", u"КАКАШКА"};

bool Matches(const std::u16string& name, const Alias& alias)
{
    return alias.match == Match::WholeName ? name == alias.pattern
                                           : name.find(alias.pattern) != std::u16string::npos;
}
}

void NormalizePlayerName(std::u16string& name)
{
    if (name.empty() || name == u"--")
        name = DEFAULT_NAME;
    if (name.size() == 1 && name != u"Я" && name != u"я")
        name = DEFAULT_NAME + (u"_" + name);
    for (const Alias& alias : ALIASES)
    {
        if (Matches(name, alias))
            name = alias.replacement;
    }
    for (const char16_t* word : RUDE_WORDS)
    {
        if (name.find(word) != std::u16string::npos)
            name = DEFAULT_NAME;
    }
    const std::size_t separator = name.find(u'|');
    if (separator != std::u16string::npos)
        name[separator] = u'/';
    // A cut between the two halves of a surrogate pair would leave half a character; the pair goes whole.
    if (name.size() > MAX_NAME_UNITS)
        name.resize(IsHighSurrogate(name[MAX_NAME_UNITS - 1]) ? MAX_NAME_UNITS - 1 : MAX_NAME_UNITS);
}
