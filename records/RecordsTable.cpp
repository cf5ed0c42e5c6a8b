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

bool QualifiesForRecords(std::uint32_t score)
{
    RecordsTable table;
    if (!LoadRecords(table))
        return true;
    SortRecords(table);
    if (table.size() < TABLE_SIZE)
        return true;
    return score > table[TABLE_SIZE - 1].score;
}

bool AddRecord(const std::u16string& name, std::uint32_t score)
{
    if (name.empty())
        return false;
    // A damaged file still gives up the records read before the damage; the new table replaces it.
    RecordsTable table;
    LoadRecords(table);
    table.push_back(Record{score, name});
    SortRecords(table);
    if (table.size() > TABLE_SIZE)
        table.resize(TABLE_SIZE);
    return WriteRecordsFile(FormatRecordsText(table));
}
