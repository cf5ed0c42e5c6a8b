#include "ui/Settings.hpp"

#include <array>
#include <cstdint>
#include <vector>

const char SETTINGS_HEADER[] = "kutermik-settings;1";

namespace
{
const std::string_view COLOURS_KEY = "colours";
const std::string_view EXPLAIN_KEY = "explain";

// A settings file is a few dozen bytes; a larger one was not written by this program.
constexpr std::size_t MAX_SETTINGS_BYTES = 4096;

struct ColourSetName
{
    ColourSet set;
    std::string_view name;
};

constexpr std::array<ColourSetName, 2> COLOUR_SET_NAMES = {{
    {ColourSet::Standard, "standard"},
    {ColourSet::Aid, "aid"},
}};

std::string_view NameOf(ColourSet set)
{
    for (const ColourSetName& entry : COLOUR_SET_NAMES)
    {
        if (entry.set == set)
            return entry.name;
    }
    return COLOUR_SET_NAMES[0].name;
}

std::optional<ColourSet> ColourSetNamed(std::string_view name)
{
    for (const ColourSetName& entry : COLOUR_SET_NAMES)
    {
        if (entry.name == name)
            return entry.set;
    }
    return std::nullopt;
}

std::string_view NameOf(ExplainedAnswers explain)
{
    return explain == ExplainedAnswers::Mistakes ? "mistakes" : "all";
}

std::optional<ExplainedAnswers> ExplainedAnswersNamed(std::string_view name)
{
    if (name == NameOf(ExplainedAnswers::All))
        return ExplainedAnswers::All;
    if (name == NameOf(ExplainedAnswers::Mistakes))
        return ExplainedAnswers::Mistakes;
    return std::nullopt;
}

// The lines of a text, each without its LF or CR LF; a last line without a line end counts too.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty())
    {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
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
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}
}

bool Settings::operator==(const Settings& other) const
{
    return colours == other.colours && explain == other.explain;
}

std::string FormatSettings(const Settings& settings)
{
    std::string text = SETTINGS_HEADER;
    text += '\n';
    text.append(COLOURS_KEY).append("=").append(NameOf(settings.colours)).append("\n");
    text.append(EXPLAIN_KEY).append("=").append(NameOf(settings.explain)).append("\n");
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
    bool coloursSeen = false;
    bool explainSeen = false;
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        const std::string_view line = lines[i];
        if (line.empty())
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (!IsKey(key) || !IsPrintableAscii(value))
            return std::nullopt;
        if (key == EXPLAIN_KEY)
        {
            const std::optional<ExplainedAnswers> explain = ExplainedAnswersNamed(value);
            if (explainSeen || !explain)
                return std::nullopt;
            settings.explain = *explain;
            explainSeen = true;
            continue;
        }
        if (key != COLOURS_KEY)
            continue;
        const std::optional<ColourSet> colours = ColourSetNamed(value);
        if (coloursSeen || !colours)
            return std::nullopt;
        settings.colours = *colours;
        coloursSeen = true;
    }
    return settings;
}

Settings LoadSettings(const CPlayerData& data)
{
    std::vector<std::uint8_t> bytes;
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
    if (!m_settings)
        m_settings = LoadSettings(m_data);
    return *m_settings;
}

bool CSettingsFile::Save(const Settings& settings)
{
    if (!SaveSettings(m_data, settings))
        return false;
    m_settings = settings;
    return true;
}
