#include "records/RecordsFile.hpp"

#include "assets/NumberText.hpp"

namespace
{
// Every 4-byte group of the stored file, read as a little-endian word, is XORed with this mask.
constexpr std::uint32_t RECORDS_MASK = 0x5EC7A93Bu;

constexpr char16_t MAGIC[] = u"KTRC";
constexpr std::size_t MAGIC_UNITS = 4;
constexpr std::size_t CHECKSUM_UNITS = 2;

// The smallest file a table gives: the magic, one record such as Я|7| and the checksum.
constexpr std::size_t MIN_CONTENT_UNITS = 10;

// Single bytes that pad the plain image to a multiple of 4 before the checksum.
constexpr std::uint8_t FILL_BYTE = 0x24;

constexpr char16_t SEPARATOR = u'|';

// A score text longer than this is a fault.
constexpr std::size_t MAX_SCORE_UNITS = 17;

// Far beyond any table of ten; a larger file is refused rather than read into memory.
constexpr std::size_t MAX_FILE_BYTES = 1u << 20;

void AppendUnit(std::vector<std::uint8_t>& bytes, char16_t unit)
{
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFFu));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
}

bool IsWhiteSpace(char16_t unit)
{
    return unit == u' ' || (unit >= u'\t' && unit <= u'\r');
}

// Reads a score as a decimal number: leading white space, one optional sign, digits up to the first other unit,
// none giving 0. The value is kept modulo 2^32 (a minus negates it in 32 bits), so every "%u" text reads back
// as itself, "-1" reads as 4294967295 and longer numbers keep their low 32 bits.
std::uint32_t ScoreFromText(const std::u16string& text)
{
    std::size_t at = 0;
    while (at < text.size() && IsWhiteSpace(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        negative = text[at++] == u'-';
    std::uint32_t value = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at)
        value = value * 10u + static_cast<std::uint32_t>(text[at] - u'0');
    return negative ? 0u - value : value;
}
}

std::u16string FormatRecordsText(const RecordsTable& table)
{
    std::u16string text;
    for (const Record& record : table)
        text += record.name + SEPARATOR + UIntToWString(record.score) + SEPARATOR;
    return text;
}

bool ParseRecordsText(const std::u16string& text, RecordsTable& table)
{
    if (text.size() < 2)
        return false;
    std::u16string name;
    std::u16string score;
    bool inScore = false;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        const char16_t unit = text[at];
        if (unit == SEPARATOR && !inScore)
        {
            if (name.empty())
                return false;
            inScore = true;
        }
        else if (unit == SEPARATOR)
        {
            if (score.empty())
                return false;
            table.push_back(Record{ScoreFromText(score), name});
            name.clear();
            score.clear();
            inScore = false;
        }
        else if (!inScore)
        {
            name += unit;
        }
        else
        {
            score += unit;
            if (unit == u' ' || score.size() > MAX_SCORE_UNITS)
                return false;
        }
        if (at + 1 == text.size() && unit != SEPARATOR)
            return false;
    }
    return true;
}

bool DecodeRecordsFile(std::u16string& content)
{
    if (content.size() < MIN_CONTENT_UNITS)
        return false;
    for (std::size_t at = 0; at + 1 < content.size(); at += 2)
    {
        content[at] = static_cast<char16_t>(content[at] ^ (RECORDS_MASK & 0xFFFFu));
        content[at + 1] = static_cast<char16_t>(content[at + 1] ^ (RECORDS_MASK >> 16));
    }
    if (content.compare(0, MAGIC_UNITS, MAGIC) != 0)
        return false;
    const std::size_t bodyUnits = content.size() - CHECKSUM_UNITS;
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < bodyUnits; ++at)
        sum += (content[at] & 0xFFu) + (content[at] >> 8);
    const std::uint32_t stored = static_cast<std::uint32_t>(content[bodyUnits + 1]) << 16 | content[bodyUnits];
    if (sum != stored)
        return false;
    content.erase(bodyUnits);
    content.erase(0, MAGIC_UNITS);
    const std::size_t last = content.rfind(SEPARATOR);
    content.erase(last == std::u16string::npos ? 0 : last + 1);
    return true;
}

std::vector<std::uint8_t> EncodeRecordsFile(const std::u16string& text)
{
    std::vector<std::uint8_t> bytes;
    for (std::size_t at = 0; at < MAGIC_UNITS; ++at)
        AppendUnit(bytes, MAGIC[at]);
    for (const char16_t unit : text)
        AppendUnit(bytes, unit);
    while (bytes.size() % 4 != 0)
        bytes.push_back(FILL_BYTE);
    std::uint32_t sum = 0;
    for (const std::uint8_t byte : bytes)
        sum += byte;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(sum >> shift));
    for (std::size_t at = 0; at < bytes.size(); ++at)
        bytes[at] = static_cast<std::uint8_t>(bytes[at] ^ (RECORDS_MASK >> (8 * (at % 4))));
    return bytes;
}

bool ReadRecordsFile(const CPlayerData& data, std::u16string& content)
{
    return ReadRecordsFileOutcome(data, content) == ReadOutcome::Read;
}

ReadOutcome ReadRecordsFileOutcome(const CPlayerData& data, std::u16string& content)
{
    std::vector<std::uint8_t> bytes;
    const ReadOutcome read = data.Read(RECORDS_FILE_NAME, MAX_FILE_BYTES, bytes);
    if (read != ReadOutcome::Read)
        return read;
    // A last odd byte belongs to no code unit and is left out.
    content.clear();
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2)
        content += static_cast<char16_t>(bytes[at] | bytes[at + 1] << 8);
    return read;
}

std::string SetAsideRecordsName(unsigned number)
{
    return "KTdatabase-old-" + std::to_string(number) + ".ktb";
}

bool WriteRecordsFile(const std::u16string& text, CPlayerData& data)
{
    if (text.empty())
        return false;
    // Hidden on Windows, where the records file has always been.
    return data.Replace(RECORDS_FILE_NAME, EncodeRecordsFile(text), FileVisibility::Hidden);
}

bool LoadRecords(const CPlayerData& data, RecordsTable& table)
{
    return LoadRecordsTable(data, table) == RecordsLoad::Loaded;
}

RecordsLoad LoadRecordsTable(const CPlayerData& data, RecordsTable& table)
{
    table.clear();
    std::u16string content;
    const ReadOutcome read = ReadRecordsFileOutcome(data, content);
    if (read == ReadOutcome::Missing)
        return RecordsLoad::NoFile;
    if (read == ReadOutcome::Read && DecodeRecordsFile(content) && ParseRecordsText(content, table))
        return RecordsLoad::Loaded;
    return RecordsLoad::Failed;
}

bool SplitPath(const std::u16string& path, std::u16string& folder, std::u16string& file)
{
    const std::size_t cut = path.find_last_of(u"\\/");
    if (cut == std::u16string::npos)
        return false;
    folder = path.substr(0, cut);
    file = path.substr(cut + 1);
    return true;
}
