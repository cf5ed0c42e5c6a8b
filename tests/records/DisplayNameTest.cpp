#include "records/DisplayName.hpp"

#include <gtest/gtest.h>

TEST(DisplayNameTest, ControlsAndLoneSurrogateHalvesShowAsTheReplacementCharacter)
{
    struct Case
    {
        std::u16string stored;
        std::u16string shown;
    };
    const Case cases[] = {
        {u"Маша", u"Маша"},
        {u"", u""},
        {u"a\tb\nc\rd", u"a\xFFFD" u"b\xFFFD" u"c\xFFFD" u"d"},
        {std::u16string(u"a\0b", 3), u"a\xFFFD" u"b"},
        {u"\x1F\x20\x7E\x7F\x80\x9F\xA0", u"\xFFFD\x20\x7E\xFFFD\xFFFD\xFFFD\xA0"}, // the edges of C0, DEL and C1
        {u"\xD83D\xDE00!", u"\xD83D\xDE00!"},                  // a whole pair stays
        {u"\xD83D" u"ab", u"\xFFFD" u"ab"},                    // a lone high half keeps the letter after it
        {u"a\xDE00" u"b", u"a\xFFFD" u"b"},                    // a lone low half
        {u"\xDE00\xD83D", u"\xFFFD\xFFFD"},                    // halves in the wrong order
        {u"\xD83D\xD83D\xDE00", u"\xFFFD\xD83D\xDE00"},        // a lone half before a pair
        {u"Вася\xD83D", u"Вася\xFFFD"},                        // a high half at the end
        {u"\x200E\xFFFD", u"\x200E\xFFFD"},                    // other characters are not this function's
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(DisplayName(cases[i].stored), cases[i].shown) << "case " << i;
}
