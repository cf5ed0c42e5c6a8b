#include "records/PlayerNameCheck.hpp"

#include <gtest/gtest.h>

TEST(PlayerNameCheckTest, RulesInTheirOrder)
{
    struct Case
    {
        std::u16string name;
        NameCheck check;
    };
    const Case cases[] = {
        {u"", NameCheck::Empty},
        {u"a|b", NameCheck::ForbiddenCharacter},
        {u"$", NameCheck::ForbiddenCharacter},
        {u"д'Артаньян", NameCheck::ForbiddenCharacter},
        {u"\"Лиса\"", NameCheck::ForbiddenCharacter},
        {u"балбес|", NameCheck::ForbiddenCharacter}, // the character rule comes before the nickname rule
        {u" ", NameCheck::BlanksOnly},
        {u"   ", NameCheck::BlanksOnly},
        {u"\t", NameCheck::Accepted},                // only the space counts as blank
        {u"балбес", NameCheck::Unacceptable},
        {u"Балбес", NameCheck::Unacceptable},
        {u"суперБалбес2", NameCheck::Unacceptable},  // inside a longer word too
        {u"БАЛБЕС", NameCheck::Accepted},            // other spellings pass
        {u"бАлбес", NameCheck::Accepted},
        {u" Маша ", NameCheck::Accepted},            // spaces around a name are fine
        {u"Игрок", NameCheck::Accepted},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(CheckPlayerName(cases[i].name), cases[i].check) << "case " << i;
}

TEST(PlayerNameCheckTest, EachRefusalHasItsMessage)
{
    EXPECT_EQ(NameCheckMessage(NameCheck::Empty), u"Пожалуйста, введите имя.");
    EXPECT_EQ(NameCheckMessage(NameCheck::ForbiddenCharacter), u"Нельзя использовать следующие символы: |, $, \", '.");
    EXPECT_EQ(NameCheckMessage(NameCheck::BlanksOnly), u"Пожалуйста, введите нормальное имя.");
    EXPECT_EQ(NameCheckMessage(NameCheck::Unacceptable), u"Неприемлемое имя.");
    EXPECT_TRUE(NameCheckMessage(NameCheck::Accepted).empty());
}

TEST(PlayerNameCheckTest, InvisibleCharactersAndLoneSurrogateHalvesAreDropped)
{
    struct Case
    {
        std::u16string text;
        std::u16string kept;
    };
    const Case cases[] = {
        {u"Маша", u"Маша"},
        {u"Ма\tша\r\n", u"Маша"},                                    // C0
        {std::u16string(u"a\0b", 3), u"ab"},                         // NUL
        {u"\x1F" u"a\x7F" u"b\x80" u"c\x9F", u"abc"},                 // the last C0, DEL, C1
        {u"\x20\xA0", u"\x20\xA0"},                                   // space and no-break space stay
        {u"\x200E" u"a\x200F" u"b\x202A" u"c\x202E" u"d\x2066" u"e\x2069" u"\x061C", u"abcde"}, // direction
        {u"\x200B" u"a\x200C" u"b\x200D" u"c\x2060" u"d\xFEFF", u"abcd"},                      // zero-width
        {u"a\x2028" u"b\x2029", u"ab"},                                                        // line breaks
        {u"\x200A\x2010\x205F\x206A", u"\x200A\x2010\x205F\x206A"},   // neighbours of the ranges stay
        {u"\xD83D\xDE00", u"\xD83D\xDE00"},                           // a whole pair stays
        {u"a\xD83D" u"b", u"ab"},                                     // a high half alone
        {u"a\xDE00" u"b", u"ab"},                                     // a low half alone
        {u"\xDE00\xD83D", u""},                                       // halves in the wrong order
        {u"\xD83D\xD83D\xDE00", u"\xD83D\xDE00"},                     // a lone half before a pair
        {u"x\xD83D", u"x"},                                           // a high half at the end
        {u"\x200B\x200E\t", u""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(WithoutInvisibleCharacters(cases[i].text), cases[i].kept) << "case " << i;
}
