#pragma once

#include "platform/PlayerData.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One row of the records table.
struct Record
{
    std::uint32_t score = 0; // whole points
    std::u16string name;

    bool operator==(const Record& other) const { return score == other.score && name == other.name; }
};

// The records in file order; best first once sorted.
using RecordsTable = std::vector<Record>;

// The records text of a table: name|score| for each record, in table order.
std::u16string FormatRecordsText(const RecordsTable& table);

// Appends the records of a text to the table; false at the first fault, keeping the records read before it.
bool ParseRecordsText(const std::u16string& text, RecordsTable& table);

// Turns the file's content, in place, into its records text; false for a short, foreign or damaged file.
bool DecodeRecordsFile(std::u16string& content);

// The scrambled file image of a records text.
std::vector<std::uint8_t> EncodeRecordsFile(const std::u16string& text);

// The records file's name in the player's data folder.
constexpr char RECORDS_FILE_NAME[] = "KTdatabase.ktb";

// Reads the whole records file as UTF-16 code units, a last odd byte left out; false when it is missing,
// unreadable, cut short or larger than any table could make it.
bool ReadRecordsFile(const CPlayerData& data, std::u16string& content);

// The same, answering what came of the reading.
ReadOutcome ReadRecordsFileOutcome(const CPlayerData& data, std::u16string& content);

// The name a records file that cannot be read or fails its check is kept under before a new table is written in
// its place: KTdatabase-old-N.ktb.
std::string SetAsideRecordsName(unsigned number);

// Stores a records text as the records file, replacing the old one only once the new one is safely written;
// false, the old file untouched, for an empty text, a read-only file or any failed step.
bool WriteRecordsFile(const std::u16string& text, CPlayerData& data);

// Fills an empty table from the records file; true only when it was read, verified and parsed.
bool LoadRecords(const CPlayerData& data, RecordsTable& table);

// What came of filling a table from the records file.
enum class RecordsLoad
{
    Loaded,   // read, verified and parsed
    NoFile,   // there is no records file yet: nobody has stored a record; the table is empty
    Failed,   // a file is there but cannot be read, fails its check or its parse; the table keeps what parsed
};

// LoadRecords, telling a file that is not there from one that is there and cannot be used.
RecordsLoad LoadRecordsTable(const CPlayerData& data, RecordsTable& table);

// Cuts a path at its last '\' or '/': false, outputs untouched, when it has neither.
bool SplitPath(const std::u16string& path, std::u16string& folder, std::u16string& file);
