#include "records/BestPlayerCaption.hpp"

#include <gtest/gtest.h>

TEST(BestPlayerCaptionTest, CutsEndsAndMarks)
{
    struct Case
    {
        std::u16string name;
        std::u16string caption;
    };
    const Case cases[] = {
        {u"", u"!"},
        {u"Я", u"Я!"},
        {u"Марина", u"Марина!"},                 // six units: no cut
        {u"Николай", u"Никола\u2026!"},          // seven units: six, the ellipsis, "!"
        {u"Александра", u"Алекса\u2026!"},
        {u"Кто?", u"Кто!"},                      // a closing mark becomes "!"
        {u"Ура!", u"Ура!"},                      // "!" stays alone
        {u"Петя ", u"Петя!"},
        {u"а,", u"а!"}, {u"а.", u"а!"}, {u"а/", u"а!"}, {u"а:", u"а!"}, {u"а;", u"а!"}, {u"а\\", u"а!"},
        {u"а-", u"а-!"},
        {u"Игрок\u2026", u"Игрок\u2026!"},       // an ellipsis of the name's own is kept
        {u"Пётр Великий?", u"Пётр В\u2026!"},    // the cut comes before the last character is looked at
        {u"?", u"!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BestPlayerCaption(c.name), c.caption);
}

TEST(BestPlayerCaptionTest, NeverKeepsHalfOfATwoUnitCharacter)
{
    // Five letters, then an emoji that takes units 6 and 7.
    const std::u16string name = u"абвгд\U0001F600е";
    EXPECT_EQ(BestPlayerCaption(name), u"абвгд\u2026!");
    // The emoji fits whole in the first six units.
    EXPECT_EQ(BestPlayerCaption(u"абвг\U0001F600ежз"), u"абвг\U0001F600\u2026!");
}
