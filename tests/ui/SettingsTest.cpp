/*
 * Checks the settings file from its text up to the disk. FormatSettings and ParseSettings are
 * tried as a pair on text alone, where a refused text gives nullopt. LoadSettings and SaveSettings
 * then work on a temporary data folder, where a file that is absent or refused turns into the
 * defaults and a failed save answers false. The failures are brought about by a replacer that
 * refuses its last step and by files or folders standing in the wrong place.
 */
#include "ui/Settings.hpp"
#include "support/ForwardingReplacer.hpp"
#include "support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <optional>
#include <string>

namespace
{
namespace fs = std::filesystem;

// Each of the other constants differs from the defaults in one field, so a mix-up between keys
// shows; the fields left out of the braces keep their default values.
const Settings DEFAULTS{};
const Settings AID{ColourSet::Aid};
const Settings MISTAKES{ColourSet::Standard, ExplainedAnswers::Mistakes};
const Settings ECONOMICAL{ColourSet::Standard, ExplainedAnswers::All, FrameMode::Economical};

TEST(SettingsTest, TheDefaultsAreTheStandardColours)
{
    // All three defaults are spelled out because the loading tests compare with DEFAULTS or
    // Settings(), which would change along with a changed default.
    EXPECT_EQ(DEFAULTS.colours, ColourSet::Standard);
    EXPECT_EQ(DEFAULTS.explain, ExplainedAnswers::All);
    EXPECT_EQ(DEFAULTS.frames, FrameMode::Fast);
}

TEST(SettingsTest, EveryChoiceIsWrittenAsItsLineAndReadBack)
{
    struct Case
    {
        Settings settings;
        const char* text;
    };
    // All three keys are written, in this order, even when they hold their defaults.
    const Case cases[] = {
        {DEFAULTS, "kutermik-settings;1\ncolours=standard\nexplain=all\nframes=fast\n"},
        {AID, "kutermik-settings;1\ncolours=aid\nexplain=all\nframes=fast\n"},
        {MISTAKES, "kutermik-settings;1\ncolours=standard\nexplain=mistakes\nframes=fast\n"},
        {ECONOMICAL, "kutermik-settings;1\ncolours=standard\nexplain=all\nframes=economical\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatSettings(c.settings), c.text);
        EXPECT_EQ(ParseSettings(FormatSettings(c.settings)), c.settings);
    }
}

TEST(SettingsTest, ReadingTakesTheFileWholeOrNotAtAll)
{
    struct Case
    {
        const char* what;
        // A std::string, not a char pointer, so that a text can hold a zero byte. That case passes
        // the length 12, the 11 characters of colours=aid and the zero; without it the text would
        // end before the zero.
        std::string text;
        std::optional<Settings> expected;
    };
    const std::string header = "kutermik-settings;1\n";
    // DEFAULTS and nullopt are different answers: a header alone is a sound file with nothing
    // chosen, while one bad line refuses the whole text, even after a good colours=aid. An unknown
    // key is skipped, but its line must still keep to the rules on characters and length, as the
    // note lines show.
    const Case cases[] = {
        // what a sound file may look like
        {"CR LF line ends", "kutermik-settings;1\r\ncolours=aid\r\n", AID},
        {"no line end after the last line", header + "colours=aid", AID},
        {"the header alone keeps every default", header, DEFAULTS},
        {"the header without its line end", "kutermik-settings;1", DEFAULTS},
        {"a key of a later program is skipped", header + "sound=off\ncolours=aid\n", AID},
        {"blank lines are skipped", header + "\ncolours=aid\n\n", AID},
        {"the explanations alone", header + "explain=mistakes\n", MISTAKES},
        {"a file from before the explanations were kept", header + "colours=aid\n", AID},
        {"a file from before the frame mode was kept", header + "colours=aid\nexplain=all\n", AID},
        {"the frame mode alone", header + "frames=economical\n", ECONOMICAL},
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
        {"explanations given twice", header + "explain=all\nexplain=all\n", std::nullopt},
        {"a frame mode the key does not take", header + "frames=slow\n", std::nullopt},
        {"explanations the key does not take", header + "explain=some\n", std::nullopt},
        {"a control character", header + "colours=aid\nnote=a\tb\n", std::nullopt},
        {"a byte beyond ASCII", header + "colours=aid\nnote=\xd0\xb0\n", std::nullopt},
        {"a zero byte", header + std::string("colours=aid\0", 12) + "\n", std::nullopt},
        {"far too long for a settings file", header + "colours=aid\nnote=" + std::string(5000, 'x') + "\n",
         std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ParseSettings(c.text), c.expected);
    }
}

TEST(SettingsFileTest, ChosenSettingsComeBackAndAnythingElseGivesTheDefaultsAndIsLeftAlone)
{
    CTestDataFolder folder;
    const fs::path path = folder.Folder() / SETTINGS_FILE_NAME;
    EXPECT_EQ(LoadSettings(folder.Data()), Settings()) << "no file";

    Settings aid;
    aid.colours = ColourSet::Aid;
    ASSERT_TRUE(SaveSettings(folder.Data(), aid));
    EXPECT_EQ(LoadSettings(folder.Data()), aid);

    // A damaged or foreign file reads as the defaults and stays as it was: loading never writes.
    for (const std::string& damaged : {std::string("kutermik-settings;1\ncolours=purple\n"), std::string("\x89PNG")})
    {
        folder.Put(SETTINGS_FILE_NAME, damaged);
        EXPECT_EQ(LoadSettings(folder.Data()), Settings());
        // Read as binary, so that the comparison sees the bytes as they are, with no line ends
        // converted.
        std::ifstream file(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), damaged);
    }
    // The file has to go first, as a folder cannot be made under a name already in use. The folder
    // can then be neither read as settings nor replaced by a file.
    fs::remove(path);
    fs::create_directory(path);
    EXPECT_EQ(LoadSettings(folder.Data()), Settings()) << "a folder in its place";
    EXPECT_FALSE(SaveSettings(folder.Data(), aid));
    EXPECT_TRUE(fs::is_directory(path));
}

// Fails the last step of replacing a file, as a full disk or a folder the player may not write to does.
class CReplacerFailingAtMove : public CForwardingReplacer
{
public:
    // Answers failure without touching either path, so the old file stays in place. The other
    // steps are left to the base class.
    bool MoveTemporary(const fs::path&, const fs::path&) override { return false; }
};

TEST(SettingsFileTest, ASaveThatCannotBeWrittenFailsAndKeepsTheOldFile)
{
    // Declared before the folder that is given it: locals are destroyed in reverse order, so the
    // replacer outlives the folder.
    CReplacerFailingAtMove failing;
    CTestDataFolder folder(failing);
    folder.Put(SETTINGS_FILE_NAME, FormatSettings(DEFAULTS));
    EXPECT_FALSE(SaveSettings(folder.Data(), AID));
    EXPECT_EQ(LoadSettings(folder.Data()), DEFAULTS);

    // A data folder whose place is taken by a file cannot be made.
    CTestDataFolder other;
    other.Put("blocked", "");
    // The system's own replacer is used here, so the refusal comes from the path alone: "blocked"
    // is an empty file where the data folder should be. Loading from there still gives the
    // defaults.
    CPlayerData blocked(other.Folder() / "blocked", SystemFileReplacer());
    EXPECT_FALSE(SaveSettings(blocked, AID));
    EXPECT_EQ(LoadSettings(blocked), DEFAULTS);
}
}
