#include "ui/Text.hpp"

#include <gtest/gtest.h>

TEST(TextTest, PlayerTextReachesTheScreenAsItIs)
{
    struct Case
    {
        std::u16string text;
        std::u32string shown;
    };
    const Case cases[] = {
        {u"Кутерьмик", U"Кутерьмик"},
        {u"100% {0} %s", U"100% {0} %s"},             // nothing is a format
        {u"\u202Eabc", U"\u202Eabc"},                 // a right-to-left mark stays a character
        {u"a\U0001F600b", U"a\U0001F600b"},           // a two-unit character becomes one
        {u"", U""},
    };
    for (const Case& c : cases)
    {
        const std::basic_string<sf::Uint32> shown = ToSfString(c.text).toUtf32();
        EXPECT_EQ(std::u32string(shown.begin(), shown.end()), c.shown);
    }
}
