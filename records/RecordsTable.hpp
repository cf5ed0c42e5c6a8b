#pragma once

#include "records/RecordsFile.hpp"

// Sorts by descending score; records of equal score keep their order.
void SortRecords(RecordsTable& table);

// Whether a new result with this score would enter the stored top ten.
bool QualifiesForRecords(std::uint32_t score);

// Stores a new result, keeping the ten best; false for an empty name or when the file could not be written.
bool AddRecord(const std::u16string& name, std::uint32_t score);
