#pragma once

#include "records/RecordsFile.hpp"

// Sorts by descending score; records of equal score keep their order.
void SortRecords(RecordsTable& table);

// Whether a new result with this score would enter the top ten of the table, which need not be sorted.
bool Qualifies(const RecordsTable& table, std::uint32_t score);

// Adds a new result to the table and keeps the ten best, sorted; it ranks after stored results of equal score.
void InsertRecord(RecordsTable& table, const Record& record);

// Whether a new result with this score would enter the stored top ten.
bool QualifiesForRecords(const CPlayerData& data, std::uint32_t score);

// Stores a new result, keeping the ten best; false for an empty name or when the file could not be written.
bool AddRecord(CPlayerData& data, const std::u16string& name, std::uint32_t score);
