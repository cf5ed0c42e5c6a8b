/*
 * Converts the player's settings to and from a small text file and keeps them in memory for the
 * run. The KEYS table drives both directions: FormatSettings writes its rows in order, and
 * ParseSettings looks each line's key up in it. Parsing fills a local Settings and hands it out
 * only when every line passes, so a bad line never leaves half-applied values. CSettingsFile sits
 * on top, loading at the first Get and changing its copy only after a successful write.
 */
#include "ui/Settings.hpp"

#include <array>
#include <cstdint>
#include <vector>

const char SETTINGS_HEADER[] = "kutermik-settings;1";

namespace
{
// A settings file is a few dozen bytes; a larger one was not written by this program.
constexpr std::size_t MAX_SETTINGS_BYTES = 4096;

// One value of a setting and its word in the file.
template <typename Value>
struct Word
{
    Value value;
    std::string_view word;
};

// The words are what the files hold, so renaming one makes files with the old word count as
// damaged. The first entry is also the fallback of WordOf.
constexpr std::array<Word<ColourSet>, 2> COLOUR_WORDS = {{{ColourSet::Standard, "standard"}, {ColourSet::Aid, "aid"}}};
constexpr std::array<Word<ExplainedAnswers>, 2> EXPLAIN_WORDS = {
    {{ExplainedAnswers::All, "all"}, {ExplainedAnswers::Mistakes, "mistakes"}}};
constexpr std::array<Word<FrameMode>, 2> FRAME_WORDS = {{{FrameMode::Fast, "fast"}, {FrameMode::Economical, "economical"}}};

template <typename Value, std::size_t N>
std::string_view WordOf(const std::array<Word<Value>, N>& words, Value value)
{
    for (const Word<Value>& entry : words)
    {
        if (entry.value == value)
            return entry.word;
    }
    return words[0].word;
}

// Matches the whole word, case included, and leaves the value alone when nothing matches.
template <typename Value, std::size_t N>
bool TakeWord(const std::array<Word<Value>, N>& words, std::string_view word, Value& value)
{
    for (const Word<Value>& entry : words)
    {
        if (entry.word == word)
        {
            value = entry.value;
            return true;
        }
    }
    return false;
}

// The settings in the order of their lines: each key, its word for a value, and the word taken back.
struct Key
{
    std::string_view name;
    std::string_view (*write)(const Settings& settings);
    bool (*read)(std::string_view word, Settings& settings);
};

// A new setting needs a row here to be written and read, and a term in Settings::operator== to be
// compared.
const Key KEYS[] = {
    {"colours", [](const Settings& s) { return WordOf(COLOUR_WORDS, s.colours); },
     [](std::string_view word, Settings& s) { return TakeWord(COLOUR_WORDS, word, s.colours); }},
    {"explain", [](const Settings& s) { return WordOf(EXPLAIN_WORDS, s.explain); },
     [](std::string_view word, Settings& s) { return TakeWord(EXPLAIN_WORDS, word, s.explain); }},
    {"frames", [](const Settings& s) { return WordOf(FRAME_WORDS, s.frames); },
     [](std::string_view word, Settings& s) { return TakeWord(FRAME_WORDS, word, s.frames); }},
};
constexpr std::size_t KEY_COUNT = sizeof KEYS / sizeof KEYS[0];

// The lines of a text, each without its LF or CR LF; a last line without a line end counts too.
std::vector<std::string_view> Lines(std::string_view text)
{
    // The views point into the caller's text, which has to outlive them. "a\r\n\nb" gives "a", an
    // empty line and "b".
    std::vector<std::string_view> lines;
    while (!text.empty())
    {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A CR is dropped only before an LF. One at the very end of the text stays in its line and
        // makes ParseSettings refuse the file.
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// A key of the format: lower-case ASCII letters, digits and hyphens.
bool IsKey(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text)
    {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    }
    return true;
}

// Printable ASCII, as every value of the format is.
bool IsPrintableAscii(std::string_view text)
{
    for (const char c : text)
    {
        // Bytes above 0x7f are refused whether char is signed or not: as negative numbers they
        // fail the first test, as large ones the second.
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}
}

bool Settings::operator==(const Settings& other) const
{
    return colours == other.colours && explain == other.explain && frames == other.frames;
}

std::string FormatSettings(const Settings& settings)
{
    std::string text = SETTINGS_HEADER;
    text += '\n';
    for (const Key& key : KEYS)
        text.append(key.name).append("=").append(key.write(settings)).append("\n");
    return text;
}

std::optional<Settings> ParseSettings(std::string_view text)
{
    if (text.size() > MAX_SETTINGS_BYTES)
        return std::nullopt;
    const std::vector<std::string_view> lines = Lines(text);
    if (lines.empty() || lines.front() != SETTINGS_HEADER)
        return std::nullopt;

    Settings settings;
    // One flag per row of KEYS, by the same index, to catch a key given twice.
    std::array<bool, KEY_COUNT> seen = {};
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        const std::string_view line = lines[i];
        if (line.empty())
            continue;
        // Split at the first '=', so "a=b=c" has the key "a" and the value "b=c".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view name = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (!IsKey(name) || !IsPrintableAscii(value))
            return std::nullopt;
        // An unknown key matches no row and falls through, even when repeated, but its line has
        // already had to pass the checks of form above.
        for (std::size_t k = 0; k < KEY_COUNT; ++k)
        {
            if (KEYS[k].name != name)
                continue;
            if (seen[k] || !KEYS[k].read(value, settings))
                return std::nullopt;
            seen[k] = true;
        }
    }
    return settings;
}

Settings LoadSettings(const CPlayerData& data)
{
    std::vector<std::uint8_t> bytes;
    // Any outcome but Read gives the defaults. The size limit is the one ParseSettings applies
    // itself.
    if (data.Read(SETTINGS_FILE_NAME, MAX_SETTINGS_BYTES, bytes) != ReadOutcome::Read)
        return Settings();
    return ParseSettings(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
        .value_or(Settings());
}

bool SaveSettings(CPlayerData& data, const Settings& settings)
{
    const std::string text = FormatSettings(settings);
    return data.Replace(SETTINGS_FILE_NAME, std::vector<std::uint8_t>(text.begin(), text.end()), FileVisibility::Visible);
}

const Settings& CSettingsFile::Get()
{
    // An empty m_settings means the file has not been read yet. Defaults that stand in for a bad
    // file are kept too, so it is not tried again.
    if (!m_settings)
        m_settings = LoadSettings(m_data);
    return *m_settings;
}

bool CSettingsFile::Save(const Settings& settings)
{
    // The file goes first, so a failed write leaves Get answering with the old settings. After a
    // success the new ones are kept in memory, and a Save before the first Get spares the reading
    // altogether.
    if (!SaveSettings(m_data, settings))
        return false;
    m_settings = settings;
    return true;
}
