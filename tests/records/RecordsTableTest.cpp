/*
 * Checks how a records table is ranked, limited to ten and kept on disk. The first tests call the
 * sorting, qualifying and inserting functions on tables in memory; the later ones go through a
 * data folder, storing a table, adding a record and loading the result. Both groups hold to the
 * same rules: higher scores come first, a new record goes after equal ones, and whatever falls
 * past the tenth place is dropped. The last tests cover files that are damaged, unusable or
 * impossible to keep, and names that must be refused.
 */
#include "records/RecordsTable.hpp"
#include "support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>

namespace
{
// Records named A, B, C ... with the given scores, in that order.
RecordsTable Lettered(const std::vector<std::uint32_t>& scores)
{
    // The letter records the original position, so it shows where a record went after sorting: in
    // {10, 120, 20} the score 120 stays recognisable as B.
    RecordsTable table;
    for (std::size_t i = 0; i < scores.size(); ++i)
        table.push_back({scores[i], std::u16string(1, static_cast<char16_t>(u'A' + i))});
    return table;
}

// Ten records, 130 down to 40.
RecordsTable FullTable()
{
    // The tenth score, 40, is the limit that the tests probe with 39, 40 and 41.
    return Lettered({130, 120, 110, 100, 90, 80, 70, 60, 50, 40});
}

class RecordsTableTest : public ::testing::Test
{
protected:
    RecordsTable Loaded()
    {
        RecordsTable table;
        LoadRecords(m_file.Data(), table);
        return table;
    }

    CTestDataFolder m_file;
};
}

TEST(SortRecordsTest, OrdersByDescendingUnsignedScoreKeepingTiesInTheirOrder)
{
    // The scores 4294967295 and 2147483648 do not fit a signed 32-bit integer. Compared as signed
    // values they would turn negative and sink below 0. The two records of 50 differ only by name,
    // which reveals whether a tie was reordered.
    RecordsTable table = {{10, u"a"}, {50, u"old"}, {4294967295u, u"top"}, {50, u"new"}, {0, u"z"}, {2147483648u, u"b"}};
    SortRecords(table);
    const RecordsTable sorted = {{4294967295u, u"top"}, {2147483648u, u"b"}, {50, u"old"},
                                 {50, u"new"},          {10, u"a"},          {0, u"z"}};
    EXPECT_EQ(table, sorted);

    RecordsTable empty;
    SortRecords(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(QualifiesTest, AShortTableTakesAnyScoreAndAFullOneOnlyScoresAboveItsTenthBest)
{
    constexpr std::uint32_t TOP = std::numeric_limits<std::uint32_t>::max();
    struct Case
    {
        const char* what;
        RecordsTable table;
        std::uint32_t score;
        bool qualifies;
    };
    // A score equal to the tenth does not qualify, because the new record would rank behind it as
    // the eleventh. With ten records at the largest 32-bit value, therefore, no score can qualify
    // any more.
    const Case cases[] = {
        {"empty", {}, 0, true},
        {"nine", Lettered({90, 80, 70, 60, 50, 40, 30, 20, 10}), 0, true},
        {"ten, below the tenth", FullTable(), 39, false},
        {"ten, equal to the tenth", FullTable(), 40, false},
        {"ten, above the tenth", FullTable(), 41, true},
        {"ten, the top score", FullTable(), TOP, true},
        // Unsorted, so that the tenth best (30) is not the tenth in the table.
        {"twelve unsorted, equal to the tenth best", Lettered({10, 120, 20, 110, 100, 90, 80, 70, 60, 50, 40, 30}), 30,
         false},
        {"twelve unsorted, above the tenth best", Lettered({10, 120, 20, 110, 100, 90, 80, 70, 60, 50, 40, 30}), 31,
         true},
        {"ten at the top score", Lettered(std::vector<std::uint32_t>(10, TOP)), TOP, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Qualifies(c.table, c.score), c.qualifies);
    }
}

TEST(InsertRecordTest, TheNewRecordTakesItsPlaceAfterEqualScoresAndTheTableKeepsTenSorted)
{
    const Record NEW{50, u"Я"};
    struct Case
    {
        const char* what;
        RecordsTable table;
        RecordsTable expected;
    };
    const Case cases[] = {
        {"into an empty table", {}, {NEW}},
        {"after an equal score", {{50, u"Старый"}}, {{50, u"Старый"}, NEW}},
        {"between higher and lower", {{10, u"b"}, {90, u"a"}}, {{90, u"a"}, NEW, {10, u"b"}}},
        {"as the ninth of ten", Lettered({130, 120, 110, 100, 90, 80, 70, 60, 40, 30}),
         {{130, u"A"}, {120, u"B"}, {110, u"C"}, {100, u"D"}, {90, u"E"}, {80, u"F"}, {70, u"G"}, {60, u"H"}, NEW,
          {40, u"I"}}},
        {"dropping itself at the tenth's score", Lettered({130, 120, 110, 100, 90, 80, 70, 60, 55, 50}),
         Lettered({130, 120, 110, 100, 90, 80, 70, 60, 55, 50})},
        {"cutting twelve unsorted to ten", Lettered({10, 120, 20, 110, 100, 90, 80, 70, 60, 55, 40, 30}),
         {{120, u"B"}, {110, u"D"}, {100, u"E"}, {90, u"F"}, {80, u"G"}, {70, u"H"}, {60, u"I"}, {55, u"J"}, NEW,
          {40, u"K"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RecordsTable table = c.table;
        InsertRecord(table, NEW);
        EXPECT_EQ(table, c.expected);
    }
}

TEST_F(RecordsTableTest, WithoutAFileEveryScoreQualifiesAndTheFirstRecordMakesTheFile)
{
    EXPECT_TRUE(QualifiesForRecords(m_file.Data(), 0));
    EXPECT_TRUE(QualifiesForRecords(m_file.Data(), std::numeric_limits<std::uint32_t>::max()));

    ASSERT_TRUE(AddRecord(m_file.Data(), u"Я", 7));
    const auto bytes = m_file.RecordsBytes();
    ASSERT_TRUE(bytes);
    // The stored text puts the name before the score and ends each field with a bar. The whole
    // file is compared, not just the table that loads from it.
    const std::vector<std::uint8_t> expected = EncodeRecordsFile(u"Я|7|");
    EXPECT_EQ(std::vector<std::uint8_t>(bytes->begin(), bytes->end()), expected);
}

TEST_F(RecordsTableTest, NineRecordsLeaveRoomForAnyScore)
{
    m_file.StoreRecords(Lettered({90, 80, 70, 60, 50, 40, 30, 20, 10}));
    EXPECT_TRUE(QualifiesForRecords(m_file.Data(), 0));

    // Even a score of 0 is kept as long as there is a free place, here the tenth.
    ASSERT_TRUE(AddRecord(m_file.Data(), u"Я", 0));
    const RecordsTable table = Loaded();
    ASSERT_EQ(table.size(), 10u);
    EXPECT_EQ(table.back(), (Record{0, u"Я"}));
}

TEST_F(RecordsTableTest, AFullTableTakesOnlyScoresAboveItsTenth)
{
    m_file.StoreRecords(FullTable());
    EXPECT_FALSE(QualifiesForRecords(m_file.Data(), 0));
    EXPECT_FALSE(QualifiesForRecords(m_file.Data(), 40));
    EXPECT_TRUE(QualifiesForRecords(m_file.Data(), 41));

    ASSERT_TRUE(AddRecord(m_file.Data(), u"Я", 41));
    RecordsTable expected = FullTable();
    // The new 41 pushes out J with 40 and takes its place at the end, so the other nine stay as
    // they were.
    expected.back() = {41, u"Я"};
    EXPECT_EQ(Loaded(), expected);
}

TEST_F(RecordsTableTest, ANewScoreEqualToTheTenthDropsItself)
{
    m_file.StoreRecords(FullTable());
    // AddRecord answers whether the store succeeded, not whether the record got a place: it
    // returns true although the new record is dropped.
    ASSERT_TRUE(AddRecord(m_file.Data(), u"Я", 40));
    EXPECT_EQ(Loaded(), FullTable());
}

TEST_F(RecordsTableTest, AStoredResultRanksBeforeANewEqualOne)
{
    m_file.StoreRecords({{50, u"Старый"}});
    ASSERT_TRUE(AddRecord(m_file.Data(), u"Новый", 50));
    EXPECT_EQ(Loaded(), (RecordsTable{{50, u"Старый"}, {50, u"Новый"}}));
}

TEST_F(RecordsTableTest, TwelveStoredRecordsAreJudgedAndWrittenBackAsTen)
{
    // Unsorted, so that the tenth after sorting (30) is not the tenth in the file.
    m_file.StoreRecords(Lettered({10, 120, 20, 110, 100, 90, 80, 70, 60, 50, 40, 30}));
    // Sorted, the twelve run from 120 down to 40 and then 30 in tenth place, with 20 and 10 beyond
    // it. So 30 only ties, while 31 takes the tenth place from it.
    EXPECT_FALSE(QualifiesForRecords(m_file.Data(), 30));
    EXPECT_TRUE(QualifiesForRecords(m_file.Data(), 31));

    ASSERT_TRUE(AddRecord(m_file.Data(), u"Я", 31));
    const RecordsTable table = Loaded();
    ASSERT_EQ(table.size(), 10u);
    EXPECT_EQ(table.front().score, 120u);
    EXPECT_EQ(table.back(), (Record{31, u"Я"}));
}

TEST_F(RecordsTableTest, ADamagedTextKeepsTheRecordsBeforeTheDamage)
{
    // The file itself is sound, but its text breaks at the space before D's score. A, B and C are
    // read and D is lost, which leaves room for any score.
    ASSERT_TRUE(WriteRecordsFile(u"A|30|B|10|C|20|D| 5|", m_file.Data()));
    EXPECT_TRUE(QualifiesForRecords(m_file.Data(), 0));

    ASSERT_TRUE(AddRecord(m_file.Data(), u"Я", 15));
    RecordsTable table;
    // Loading succeeds now, because adding the record has rewritten the file with sound text. The
    // 15 stands between C and B, which were out of order in the damaged text.
    EXPECT_TRUE(LoadRecords(m_file.Data(), table));
    EXPECT_EQ(table, (RecordsTable{{30, u"A"}, {20, u"C"}, {15, u"Я"}, {10, u"B"}}));
}

TEST_F(RecordsTableTest, AFileThatCannotBeReadOrFailsItsCheckIsKeptWholeBeforeTheNewTableIsWritten)
{
    // The bytes of a records file the program cannot use are the player's all the same: they are kept under
    // KTdatabase-old-N.ktb (the first number nothing has) and the new table holds what could be read.
    struct Case
    {
        const char* what;
        std::function<std::string()> spoil; // writes the file and answers its bytes
        // The table after the new record has been added, so it ends with that record even where
        // nothing could be read.
        RecordsTable expected;
    };
    // Read and closed at once: a file still open cannot be removed on Windows.
    const auto TextOf = [](const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const auto put = [&](const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so all bytes are in the file
        // before anything reads it.
        std::ofstream(m_file.RecordsPath(), std::ios::binary) << bytes;
        return bytes;
    };
    // Each function runs only when the loop calls it and writes the whole file anew, so the cases
    // do not depend on each other's contents. Only the damaged text yields records; the other
    // three files give none, and the new table holds the added record alone.
    const Case cases[] = {
        {"one changed byte",
         [&] {
             m_file.StoreRecords(FullTable());
             std::vector<char> bytes = *m_file.RecordsBytes();
             // Exclusive or with a non-zero value is certain to change the byte, whatever it held.
             // That single change makes the entire table unreadable.
             bytes[12] = static_cast<char>(bytes[12] ^ 0x10);
             return put(std::string(bytes.begin(), bytes.end()));
         },
         {{1, u"Я"}}},
        {"a damaged text",
         [&] {
             EXPECT_TRUE(WriteRecordsFile(u"A|30|B|10|C|20|D| 5|", m_file.Data()));
             const std::vector<char> bytes = *m_file.RecordsBytes();
             return std::string(bytes.begin(), bytes.end());
         },
         {{30, u"A"}, {20, u"C"}, {10, u"B"}, {1, u"Я"}}},
        {"another program's file", [&] { return put("not a records file at all"); }, {{1, u"Я"}}},
        {"larger than any table", [&] { return put(std::string(2u << 20, 'x')); }, {{1, u"Я"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string before = c.spoil();
        // Occupies number 1, so the spoiled file must be kept under number 2 and the earlier one
        // must survive.
        std::ofstream(m_file.Folder() / "KTdatabase-old-1.ktb", std::ios::binary) << "an earlier one";
        ASSERT_TRUE(AddRecord(m_file.Data(), u"Я", 1));
        EXPECT_EQ(Loaded(), c.expected);
        // Compared inside EXPECT_TRUE, so a mismatch does not print both contents, which reach 2
        // MiB in the last case.
        EXPECT_TRUE(TextOf(m_file.Folder() / "KTdatabase-old-2.ktb") == before);
        EXPECT_EQ(TextOf(m_file.Folder() / "KTdatabase-old-1.ktb"), "an earlier one");
        // Frees number 2 for the next case, which would otherwise find it taken, and for the check
        // after the loop that no such file appears.
        std::filesystem::remove(m_file.Folder() / "KTdatabase-old-2.ktb");
    }
    // A sound file is rewritten with nothing set aside.
    ASSERT_TRUE(AddRecord(m_file.Data(), u"Ты", 2));
    EXPECT_FALSE(std::filesystem::exists(m_file.Folder() / "KTdatabase-old-2.ktb"));
}

TEST_F(RecordsTableTest, AFileThatCannotBeKeptIsNotWrittenOver)
{
    // A folder in the file's place can be neither linked nor copied.
    std::filesystem::create_directory(m_file.RecordsPath());
    // Adding must fail here rather than replace what could not be set aside: the folder stays, and
    // no numbered copy appears.
    EXPECT_FALSE(AddRecord(m_file.Data(), u"Я", 1));
    EXPECT_TRUE(std::filesystem::is_directory(m_file.RecordsPath()));
    EXPECT_FALSE(std::filesystem::exists(m_file.Folder() / "KTdatabase-old-1.ktb"));
}

TEST_F(RecordsTableTest, AnEmptyNameIsNeverStored)
{
    // A score of 500 would qualify for either table, the missing one and the full one, so the
    // empty name alone causes the refusal. Neither call may create or alter the file.
    EXPECT_FALSE(AddRecord(m_file.Data(), u"", 500));
    EXPECT_FALSE(m_file.RecordsBytes());

    m_file.StoreRecords(FullTable());
    const auto before = m_file.RecordsBytes();
    EXPECT_FALSE(AddRecord(m_file.Data(), u"", 500));
    EXPECT_EQ(m_file.RecordsBytes(), before);
}
