/*
 * Checks the settings' text form in both directions: what FormatSettings writes must match to the
 * byte, and ParseSettings must turn it back into an equal value. One bad line refuses the whole
 * text, even when a good colours line stands before it.
 */
#include "game/Settings.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
const Settings DEFAULTS{};
// Differs from the defaults, so a case that expects it shows that the colours line was really
// read.
const Settings AID{ColourSet::Aid};

TEST(SettingsTest, TheDefaultsAreTheStandardColours)
{
    EXPECT_EQ(DEFAULTS.colours, ColourSet::Standard);
}

TEST(SettingsTest, EveryChoiceIsWrittenAsItsLineAndReadBack)
{
    struct Case
    {
        Settings settings;
        const char* text;
    };
    const Case cases[] = {
        {DEFAULTS, "kutermik-settings;1\ncolours=standard\n"},
        {AID, "kutermik-settings;1\ncolours=aid\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatSettings(c.settings), c.text);
        // The parser answers an optional, which equals a Settings only when it holds one, so a
        // refused text fails here too.
        EXPECT_EQ(ParseSettings(FormatSettings(c.settings)), c.settings);
    }
}

TEST(SettingsTest, ReadingTakesTheFileWholeOrNotAtAll)
{
    struct Case
    {
        const char* what;
        std::string text;
        std::optional<Settings> expected;
    };
    const std::string header = "kutermik-settings;1\n";
    // A line with an unknown key is skipped, but its characters still count: a tab in the note
    // refuses the text. The zero byte case passes the length 12, eleven characters and the zero,
    // because a string made from the literal alone would end before the zero.
    const Case cases[] = {
        // what a sound file may look like
        {"CR LF line ends", "kutermik-settings;1\r\ncolours=aid\r\n", AID},
        {"no line end after the last line", header + "colours=aid", AID},
        {"the header alone keeps every default", header, DEFAULTS},
        {"the header without its line end", "kutermik-settings;1", DEFAULTS},
        {"a key of a later program is skipped", header + "sound=off\ncolours=aid\n", AID},
        {"blank lines are skipped", header + "\ncolours=aid\n\n", AID},
        // missing, foreign or damaged: the defaults
        {"an empty file", "", std::nullopt},
        {"another version", "kutermik-settings;2\ncolours=aid\n", std::nullopt},
        {"another program's file", "kutermik-training-log;1\ncolours=aid\n", std::nullopt},
        {"a line before the header", "colours=aid\n" + header, std::nullopt},
        {"a header with a space after it", "kutermik-settings;1 \ncolours=aid\n", std::nullopt},
        {"a value the key does not take", header + "colours=Aid\n", std::nullopt},
        {"an empty value", header + "colours=\n", std::nullopt},
        {"spaces around the equals sign", header + "colours = aid\n", std::nullopt},
        {"a line without an equals sign", header + "colours\n", std::nullopt},
        {"a line with no key", header + "=aid\n", std::nullopt},
        {"a key in capitals", header + "Colours=aid\n", std::nullopt},
        {"a key given twice", header + "colours=aid\ncolours=aid\n", std::nullopt},
        {"a control character", header + "colours=aid\nnote=a\tb\n", std::nullopt},
        {"a byte beyond ASCII", header + "colours=aid\nnote=\xd0\xb0\n", std::nullopt},
        {"a zero byte", header + std::string("colours=aid\0", 12) + "\n", std::nullopt},
        {"far too long for a settings file", header + "colours=aid\nnote=" + std::string(5000, 'x') + "\n",
         std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A refused text must give nullopt, not a Settings with default values; the header alone
        // must give the defaults themselves.
        EXPECT_EQ(ParseSettings(c.text), c.expected);
    }
}
}
