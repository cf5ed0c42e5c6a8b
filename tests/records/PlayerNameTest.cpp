#include "records/PlayerName.hpp"

#include <gtest/gtest.h>

namespace
{
struct Case
{
    std::u16string name;
    std::u16string normal;
};

void ExpectNormalized(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
    {
        std::u16string name = c.name;
        NormalizePlayerName(name);
        EXPECT_EQ(name, c.normal) << "name of " << c.name.size() << " units";
    }
}

const std::u16string SEVENTEEN = u"abcdefghijklmnopq";
}

TEST(PlayerNameTest, GivesEmptyTrivialAndOneUnitNamesADefaultForm)
{
    ExpectNormalized({
        {u"", u"Игрок"},
        {u"--", u"Игрок"},
        {u"---", u"---"},
        {u"-", u"Игрок_-"},
        {u"Q", u"Игрок_Q"},
        {u"Ж", u"Игрок_Ж"},
        {u"Я", u"Я"},
        {u"я", u"я"},
        {u"ЯЯ", u"ЯЯ"},
    });
}

TEST(PlayerNameTest, MapsTheAliasesToTheirCanonicalNames)
{
    ExpectNormalized({
        {u"вася", u"Вася"},
        {u"dfcz", u"Вася"},
        {u"васёк", u"Вася"},
        {u"Васёк", u"Вася"},
        {u"сеня", u"Сеня"},
        {u"семён", u"Сеня"},
        {u"дядя семён", u"Сеня"},
        {u"СЕМЁН!", u"Сеня"},
        {u"сенечка", u"Сенатор"},
        {u"мой Сенечка", u"Сенатор"},
        {u"СЕНЕЧКА", u"Сенатор"},
        // Whole-name rows match only the whole name, spaces and case included.
        {u"вася ", u"вася "},
        {u" вася", u" вася"},
        {u"Вася", u"Вася"},
        {u"васяня", u"васяня"},
        {u"DFCZ", u"DFCZ"},
        {u"Семён", u"Семён"},
    });
}

TEST(PlayerNameTest, ReplacesTheRudeWordAndTheFirstSeparator)
{
    ExpectNormalized({
        {u"суперкакашка", u"Игрок"},
        {u"КАКАШКА", u"Игрок"},
        {u"Какашка", u"Какашка"},
        {u"a|b|c", u"a/b|c"},
        {u"|", u"Игрок_/"},
    });
}

TEST(PlayerNameTest, CutsLongNamesLastAndNeverBetweenTheHalvesOfAPair)
{
    ExpectNormalized({
        {SEVENTEEN, SEVENTEEN},
        {SEVENTEEN + u"r", SEVENTEEN},
        {u"aaaaaaaaaaaaaКАКАШКА", u"Игрок"},
        {u"aaaaaaaaaaaaaaaaaсемён", u"Сеня"},
        {u"aaaaaaaaaaaaaaaaa|", u"aaaaaaaaaaaaaaaaa"},
        {u"aaaaaaaaaaaaaaaa😀", u"aaaaaaaaaaaaaaaa"},
        {u"aaaaaaaaaaaaaaa😀b", u"aaaaaaaaaaaaaaa😀"},
    });
}

TEST(PlayerNameTest, RunsItsRulesInOrder)
{
    ExpectNormalized({
        // Aliases before the rude word: the alias replaces the name first.
        {u"семёнкакашка", u"Сеня"},
        // The rude word before the separator: nothing of the name is left to change.
        {u"какашка|", u"Игрок"},
        // Alias rows in order: row 6 takes the name before row 8 could.
        {u"сенечка семён", u"Сеня"},
    });
}
