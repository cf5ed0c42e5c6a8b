/*
 * Runs sample names through CheckPlayerName and compares the first rule each one breaks, then
 * checks the text NameCheckMessage gives for each result.
 */
#include "ui/PlayerNameCheck.hpp"

#include <gtest/gtest.h>

TEST(PlayerNameCheckTest, RulesInTheirOrder)
{
    struct Case
    {
        std::u16string name;
        NameCheck check;
    };
    // The order shows where a name breaks two rules. An empty name has nothing but blanks in it
    // either, yet it must come out as Empty, because the two results have different messages.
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
    // A char16_t string cannot be streamed into the failure message, so a case is named by its
    // index, counted from 0.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(CheckPlayerName(cases[i].name), cases[i].check) << "case " << i;
}

TEST(PlayerNameCheckTest, EachRefusalHasItsMessage)
{
    EXPECT_EQ(NameCheckMessage(NameCheck::Empty), u"Пожалуйста, введите имя.");
    EXPECT_EQ(NameCheckMessage(NameCheck::ForbiddenCharacter), u"Нельзя использовать следующие символы: |, $, \", '.");
    EXPECT_EQ(NameCheckMessage(NameCheck::BlanksOnly), u"Пожалуйста, введите нормальное имя.");
    EXPECT_EQ(NameCheckMessage(NameCheck::Unacceptable), u"Неприемлемое имя.");
    // An accepted name has nothing to report, so its message is the empty string.
    EXPECT_TRUE(NameCheckMessage(NameCheck::Accepted).empty());
}
