#pragma once

#include "platform/PlayerData.hpp"

#include <optional>
#include <string>
#include <string_view>

// The player's settings file.
//
// Version 1 is plain ASCII text, one line each, lines ended by LF (CR LF is read too):
//
//   kutermik-settings;1          the header line: the format and its version
//   colours=standard             then one KEY=VALUE line per setting, in any order
//   explain=all
//   frames=fast
//
//   colours   the pictures of the cards and tokens: standard, or aid for the colour-vision aid's set
//   explain   which answers of a practice drill are explained: all, or mistakes
//   frames    how often the window is drawn: fast, as often as it can, or economical, only when the picture
//             changes
//
// A KEY is lower-case ASCII letters, digits and hyphens; a VALUE is printable ASCII.
//
// A setting the file does not give keeps its default. The file is taken whole or not at all: another
// header, a line that is not KEY=VALUE, a key given twice or a value its key does not take make the whole
// file count as absent, so the player gets the defaults. A key this version does not know is skipped, and
// so are blank lines.

// The set of card and token pictures the game shows.
enum class ColourSet
{
    Standard, // the game's own colours
    Aid,      // colours kept apart for colour-blind eyes, each with a mark of its own
};

// Which answers of a practice drill get a sentence on why.
enum class ExplainedAnswers
{
    All,
    Mistakes,
};

// How often the window is drawn.
enum class FrameMode
{
    Fast,       // frame after frame, as fast as the machine can: the game as it has always been
    Economical, // a frame only after input or when the picture changes by itself, the loop asleep between
};

// What the player has chosen; a default-built one is the game as it has always been.
struct Settings
{
    ColourSet colours = ColourSet::Standard;
    ExplainedAnswers explain = ExplainedAnswers::All;
    FrameMode frames = FrameMode::Fast;

    bool operator==(const Settings& other) const;
};

// The header line of the format this program writes, without its line end.
extern const char SETTINGS_HEADER[];

// The whole file: the header line and one line per setting.
std::string FormatSettings(const Settings& settings);

// The settings of a file's text; nothing for a damaged or foreign file, whose player gets the defaults.
std::optional<Settings> ParseSettings(std::string_view text);

// The settings file's name in the player's data folder.
constexpr char SETTINGS_FILE_NAME[] = "KTsettings.txt";

// The player's settings from the settings file; the defaults, silently, for a missing, unreadable, damaged
// or foreign file, which is left as it is.
Settings LoadSettings(const CPlayerData& data);

// Replaces the settings file whole with these settings; false, the old file untouched, when it cannot be
// written.
bool SaveSettings(CPlayerData& data, const Settings& settings);

// The one keeper of the settings for the whole run, handed to every screen: the file is read once, at the first
// call, and written through it, so no screen reads the file itself.
class CSettingsFile
{
public:
    explicit CSettingsFile(CPlayerData& data) : m_data(data) {}

    CSettingsFile(const CSettingsFile&) = delete;
    CSettingsFile& operator=(const CSettingsFile&) = delete;

    // The player's settings, as the file held them at the first call or as last saved.
    const Settings& Get();

    // Writes these settings to the file and takes them; false, the settings and the file as they were, when
    // the file cannot be written.
    bool Save(const Settings& settings);

private:
    CPlayerData& m_data;
    std::optional<Settings> m_settings;
};
