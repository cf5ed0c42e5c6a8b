#include "records/RecordsTable.hpp"

#include <algorithm>

namespace
{
// The stored table keeps the ten best results.
constexpr std::size_t TABLE_SIZE = 10;
}

void SortRecords(RecordsTable& table)
{
    // Stable, so that a new result that ties with a stored one ranks after it.
    std::stable_sort(table.begin(), table.end(),
                     [](const Record& left, const Record& right) { return left.score > right.score; });
}

bool Qualifies(const RecordsTable& table, std::uint32_t score)
{
    if (table.size() < TABLE_SIZE)
        return true;
    RecordsTable sorted = table;
    SortRecords(sorted);
    return score > sorted[TABLE_SIZE - 1].score;
}

void InsertRecord(RecordsTable& table, const Record& record)
{
    table.push_back(record);
    SortRecords(table);
    if (table.size() > TABLE_SIZE)
        table.resize(TABLE_SIZE);
}

bool QualifiesForRecords(const CPlayerData& data, std::uint32_t score)
{
    // A file that cannot be read in full leaves room for any score.
    RecordsTable table;
    if (!LoadRecords(data, table))
        return true;
    return Qualifies(table, score);
}

bool AddRecord(CPlayerData& data, const std::u16string& name, std::uint32_t score)
{
    if (name.empty())
        return false;
    // Read, added to and replaced while no other copy of the program does the same, so neither loses the
    // other's record.
    return data.WhileLocked([&]() {
        RecordsTable table;
        std::u16string content;
        const ReadOutcome read = ReadRecordsFileOutcome(data, content);
        // A damaged file still gives up the records read before the damage.
        const bool sound = read == ReadOutcome::Read && DecodeRecordsFile(content) && ParseRecordsText(content, table);
        InsertRecord(table, Record{score, name});
        const std::vector<std::uint8_t> bytes = EncodeRecordsFile(FormatRecordsText(table));
        if (sound || read == ReadOutcome::Missing)
            return data.Replace(RECORDS_FILE_NAME, bytes, FileVisibility::Hidden);
        // A file that cannot be read, or fails its check, is never written over: its bytes are kept whole
        // under another name as the new table takes its place.
        return data.ReplaceSettingAside(RECORDS_FILE_NAME, ContentOf(bytes), FileVisibility::Hidden,
                                        SetAsideRecordsName);
    });
}
