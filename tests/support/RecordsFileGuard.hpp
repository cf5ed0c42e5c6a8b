#pragma once

#include "records/RecordsFile.hpp"

#include <optional>
#include <string>
#include <vector>

// Sets the records file beside the test program aside for one test and puts it back afterwards,
// so each test starts without a records file and leaves none behind.
class CRecordsFileGuard
{
public:
    CRecordsFileGuard();
    ~CRecordsFileGuard();

    // Writes the file as the program would for this table.
    void Store(const RecordsTable& table) const;

    // The bytes of the records file now, or nothing when there is none.
    std::optional<std::vector<char>> Bytes() const;

private:
    std::optional<std::vector<char>> m_saved;
};
