#include "records/PlayerName.hpp"
#include "records/RecordsFile.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Any bytes are taken as a records file's content and, apart from that, as a records text. Whatever parses
// must store and read back as the same table, and every name must normalise to a short, whole name.
namespace
{
// The longest normalised name, in UTF-16 code units.
constexpr std::size_t MAX_NAME_UNITS = 17;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

std::u16string AsContent(const std::uint8_t* data, std::size_t size)
{
    std::u16string content;
    for (std::size_t at = 0; at + 1 < size; at += 2)
        content += static_cast<char16_t>(data[at] | data[at + 1] << 8);
    return content;
}

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void CheckRoundTrip(const RecordsTable& table)
{
    if (table.empty())
        return;
    const std::u16string text = FormatRecordsText(table);
    const std::vector<std::uint8_t> bytes = EncodeRecordsFile(text);
    Require(bytes.size() % 4 == 0);
    std::u16string content = AsContent(bytes.data(), bytes.size());
    Require(DecodeRecordsFile(content));
    Require(content == text);
    RecordsTable again;
    Require(ParseRecordsText(content, again));
    Require(again == table);
}

void CheckNames(const RecordsTable& table)
{
    for (const Record& record : table)
    {
        std::u16string name = record.name;
        NormalizePlayerName(name);
        Require(!name.empty() && name.size() <= MAX_NAME_UNITS);
        const bool cut = name.size() < record.name.size() && record.name.compare(0, name.size(), name) == 0;
        Require(!(cut && IsHighSurrogate(name.back()) && IsLowSurrogate(record.name[name.size()])));
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::u16string content = AsContent(data, size);
    const std::u16string text = content;

    RecordsTable stored;
    if (DecodeRecordsFile(content))
        ParseRecordsText(content, stored);
    RecordsTable parsed;
    ParseRecordsText(text, parsed);

    for (const RecordsTable* table : {&stored, &parsed})
    {
        CheckRoundTrip(*table);
        CheckNames(*table);
    }
    return 0;
}
