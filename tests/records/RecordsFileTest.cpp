/*
 * Checks the records file from both ends: a table is formatted to text, encoded to masked bytes
 * and stored, and stored bytes are read, decoded and parsed back to a table. The helpers undo the
 * mask independently of the decoder, so tests can look at the plain image or damage chosen bytes.
 * The first tests work in memory, the RecordsFileOnDiskTest ones go through a data folder, and the
 * last two compare with a fixture file, which ties the format to fixed bytes.
 */
#include "records/RecordsFile.hpp"
#include "support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <system_error>

namespace
{
namespace fs = std::filesystem;

using Mask = std::array<std::uint8_t, 4>;

// The mask is whatever turns the first stored group back into "KT" in UTF-16LE.
Mask MaskOf(const std::vector<std::uint8_t>& stored)
{
    // XOR is its own inverse, so stored byte XOR known plain byte gives the mask byte. The caller
    // must pass at least four bytes, as the index is not checked.
    const Mask plainMagic = {'K', 0, 'T', 0};
    Mask mask;
    for (std::size_t i = 0; i < mask.size(); ++i)
        mask[i] = static_cast<std::uint8_t>(stored[i] ^ plainMagic[i]);
    return mask;
}

// The mask repeats every four bytes, and applying it twice restores the input, so the same
// function both scrambles and unscrambles.
std::vector<std::uint8_t> ApplyMask(std::vector<std::uint8_t> bytes, const Mask& mask)
{
    for (std::size_t at = 0; at < bytes.size(); ++at)
        bytes[at] = static_cast<std::uint8_t>(bytes[at] ^ mask[at % 4]);
    return bytes;
}

// The first four bytes come out as "KT" whatever was stored, because the mask is derived from
// them. A comparison therefore proves something only from the fifth byte on.
std::vector<std::uint8_t> Unscramble(const std::vector<std::uint8_t>& stored)
{
    return ApplyMask(stored, MaskOf(stored));
}

// The content as ReadRecordsFile hands it over: whole UTF-16LE code units.
std::u16string AsContent(const std::vector<std::uint8_t>& bytes)
{
    std::u16string content;
    // The low byte comes first: 2F 04 becomes 0x042F. The bound at + 1 drops a last odd byte and
    // also keeps an empty vector from being read. The units are still masked here;
    // DecodeRecordsFile removes the mask in place.
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2)
        content += static_cast<char16_t>(bytes[at] | bytes[at + 1] << 8);
    return content;
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    // The temporary stream is closed at the end of this statement, so the bytes are written out
    // before a test loads the file. Opening it also discards what the file held before.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> AsBytes(const std::optional<std::vector<char>>& bytes)
{
    // No file gives an empty vector, so a comparison or size check fails instead of an empty
    // optional being dereferenced.
    return bytes ? std::vector<std::uint8_t>(bytes->begin(), bytes->end()) : std::vector<std::uint8_t>();
}

// Its text has 37 units, an odd number, so its encoded file carries fill bytes. The scores are
// deliberately out of order: nothing here may sort them. Tests also preload a table with it to see
// whether a load clears what was there.
const RecordsTable THREE = {{120, u"Игрок"}, {7, u"Я"}, {4294967295u, u"Вася Пупкин"}};
}

TEST(RecordsFileTest, FormatsEachRecordAsNameScoreAndSeparators)
{
    EXPECT_EQ(FormatRecordsText({{120, u"Игрок"}, {7, u"Я"}}), u"Игрок|120|Я|7|");
    EXPECT_EQ(FormatRecordsText({{0, u"a"}, {4294967295u, u"b"}}), u"a|0|b|4294967295|");
    EXPECT_EQ(FormatRecordsText({}), u"");
}

TEST(RecordsFileTest, EncodesTheSmallestTableIntoTwentyBytesWithoutFill)
{
    const std::vector<std::uint8_t> bytes = EncodeRecordsFile(u"Я|7|");
    // Magic, Я | 7 |, and the byte sum 0x296 little-endian.
    const std::vector<std::uint8_t> plain = {'K', 0, 'T', 0, 'R', 0, 'C', 0, 0x2F, 0x04, '|', 0, '7', 0, '|', 0,
                                             0x96, 0x02, 0, 0};
    EXPECT_EQ(Unscramble(bytes), plain);
    // Without this check an encoder that applied no mask would pass, since Unscramble would then
    // simply find a mask of zeros.
    EXPECT_NE(bytes, plain);
}

TEST(RecordsFileTest, FillsAnOddLengthTextWithTwoSingleBytes)
{
    const std::vector<std::uint8_t> plain = Unscramble(EncodeRecordsFile(u"Я|12|"));
    // Eight bytes of magic and five units of text make 18, the fill brings that to 20, a multiple
    // of four, and the sum adds four more.
    ASSERT_EQ(plain.size(), 24u);
    EXPECT_EQ(plain[18], 0x24);
    EXPECT_EQ(plain[19], 0x24);

    // The fill reads as one extra unit after the last separator, and decoding cuts it off there.
    std::u16string content = AsContent(EncodeRecordsFile(u"Я|12|"));
    ASSERT_TRUE(DecodeRecordsFile(content));
    EXPECT_EQ(content, u"Я|12|");
}

TEST(RecordsFileTest, DecodesEveryEncodedTextUpToItsLastSeparator)
{
    struct Case
    {
        std::u16string text;
        std::u16string decoded;
    };
    // Whatever follows the last separator is lost although decoding succeeds; text without a
    // separator therefore decodes to nothing, still with a true result.
    const Case cases[] = {
        {u"Я|7|", u"Я|7|"},
        {u"Игрок|120|Я|7|", u"Игрок|120|Я|7|"},
        {u"Я|7|xyz", u"Я|7|"},
        {u"no separator", u""},
    };
    for (const Case& c : cases)
    {
        std::u16string content = AsContent(EncodeRecordsFile(c.text));
        EXPECT_TRUE(DecodeRecordsFile(content)) << "text " << c.text.size() << " units";
        EXPECT_EQ(content, c.decoded);
    }
}

TEST(RecordsFileTest, RefusesContentShorterThanTheSmallestTable)
{
    // The magic and checksum of an empty text are intact but shorter than any table can give.
    std::u16string empty = AsContent(EncodeRecordsFile(u""));
    ASSERT_EQ(empty.size(), 6u);
    EXPECT_FALSE(DecodeRecordsFile(empty));

    // The smallest table needs ten units: four of magic, a name, a digit and two separators, and
    // two of checksum. Removing one leaves nine.
    std::u16string cut = AsContent(EncodeRecordsFile(u"Я|7|"));
    cut.pop_back();
    EXPECT_FALSE(DecodeRecordsFile(cut));
    std::u16string none;
    EXPECT_FALSE(DecodeRecordsFile(none));
}

TEST(RecordsFileTest, RefusesAForeignMagicEvenWithAMatchingChecksum)
{
    const std::vector<std::uint8_t> good = EncodeRecordsFile(u"Я|7|");
    std::vector<std::uint8_t> plain = Unscramble(good);
    plain[6] = 'X';           // "KTRX"
    // The difference is 0x15, and 0x96 + 0x15 = 0xAB does not carry, so adjusting the lowest byte
    // of the sum is enough. The refusal can then come only from the magic.
    plain[16] += 'X' - 'C'; // the checksum follows the change
    std::u16string content = AsContent(ApplyMask(plain, MaskOf(good)));
    EXPECT_FALSE(DecodeRecordsFile(content));
}

TEST(RecordsFileTest, ParsesTheRecordsTextByItsScanRules)
{
    struct Case
    {
        std::u16string text;
        bool parsed;
        RecordsTable records;
    };
    // A score text may have up to 17 units: sixteen zeros and a 5 pass, one more zero fails. A
    // closed name with no score after it ends the text without error and adds no record. On a
    // failure the records completed before the fault stay in the table, as with "a|12|b".
    const Case cases[] = {
        {u"Игрок|120|Я|7|", true, {{120, u"Игрок"}, {7, u"Я"}}},
        {u"", false, {}},
        {u"|", false, {}},
        {u"a|", true, {}},
        {u"ab", false, {}},
        {u"a|" + std::u16string(16, u'0') + u"5|", true, {{5, u"a"}}},
        {u"a|" + std::u16string(17, u'0') + u"5|", false, {}},
        {u"Вася Пупкин|3|", true, {{3, u"Вася Пупкин"}}},
        {u"a|1 2|", false, {}},
        {u"a| 12|", false, {}},
        {u"Игрок|120|Я|", true, {{120, u"Игрок"}}},
        {u"|5|", false, {}},
        {u"A|1|B|2||3|", false, {{1, u"A"}, {2, u"B"}}},
        {u"A|1|B|2|C||", false, {{1, u"A"}, {2, u"B"}}},
        {u"A|1|B|2|C|3", false, {{1, u"A"}, {2, u"B"}}},
        {u"a|12|b", false, {{12, u"a"}}},
        {u"a|0012|", true, {{12, u"a"}}},
    };
    for (const Case& c : cases)
    {
        RecordsTable table;
        EXPECT_EQ(ParseRecordsText(c.text, table), c.parsed) << "text of " << c.text.size() << " units";
        EXPECT_EQ(table, c.records) << "text of " << c.text.size() << " units";
    }
}

TEST(RecordsFileTest, ReadsScoresAsUnsigned32BitNumbers)
{
    // White space and one sign may lead; the digits run to the first other unit; the value keeps its low 32 bits.
    struct Case
    {
        std::u16string score;
        std::uint32_t value;
    };
    // Seventeen nines are the longest score the scan admits, and their low 32 bits are 1569325055;
    // 4294967301 is 2^32 + 5 and gives 5. Tab and newline may lead, whereas a space already fails
    // in the scan. Text without usable digits counts as 0 and is not an error.
    const Case cases[] = {
        {u"4294967295", 4294967295u}, {u"2147483648", 2147483648u}, {u"0", 0},
        {u"-1", 4294967295u},         {u"+7", 7},                   {u"-0", 0},
        {u"4294967296", 0},           {u"4294967301", 5},           {u"99999999999999999", 1569325055u},
        {u"\t\n9", 9},                {u"12x3", 12},                {u"x", 0},
        {u"-", 0},                    {u"+-3", 0},                  {u"٣", 0},
    };
    for (const Case& c : cases)
    {
        RecordsTable table;
        ASSERT_TRUE(ParseRecordsText(u"a|" + c.score + u"|", table));
        ASSERT_EQ(table.size(), 1u);
        EXPECT_EQ(table[0].score, c.value) << "score text of " << c.score.size() << " units";
    }
}

TEST(RecordsFileTest, EveryFormattedTableParsesBackToItself)
{
    // Between them these cover the largest score, one with only the top bit set, a name made of a
    // surrogate pair and a name of a single space.
    const RecordsTable tables[] = {THREE, {{0, u"Я"}}, {{2147483648u, u"a"}}, {{12, u"😀"}, {13, u" "}}};
    for (const RecordsTable& table : tables)
    {
        std::u16string content = AsContent(EncodeRecordsFile(FormatRecordsText(table)));
        RecordsTable parsed;
        ASSERT_TRUE(DecodeRecordsFile(content));
        EXPECT_TRUE(ParseRecordsText(content, parsed));
        EXPECT_EQ(parsed, table);
    }
}

TEST(RecordsFileTest, SplitsAPathAtItsLastSeparatorOfEitherKind)
{
    struct Case
    {
        std::u16string path;
        bool split;
        std::u16string folder;
        std::u16string file;
    };
    const Case cases[] = {
        {u"C:\\Игры\\kutermik.exe", true, u"C:\\Игры", u"kutermik.exe"},
        {u"a/b\\c", true, u"a/b", u"c"},
        {u"a\\b/c", true, u"a\\b", u"c"},
        {u"/kutermik", true, u"", u"kutermik"},
        {u"folder/", true, u"folder", u""},
        {u"kutermik", false, u"untouched", u"untouched"},
        {u"", false, u"untouched", u"untouched"},
    };
    for (const Case& c : cases)
    {
        // The preset value shows that a path without a separator leaves both outputs as they were,
        // while "/kutermik" does set the folder, to an empty string.
        std::u16string folder = u"untouched";
        std::u16string file = u"untouched";
        EXPECT_EQ(SplitPath(c.path, folder, file), c.split);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(file, c.file);
    }
}

class RecordsFileOnDiskTest : public ::testing::Test
{
protected:
    // GoogleTest builds the fixture anew for each test. Some tests rely on finding no records file
    // when they start.
    CTestDataFolder m_file;
};

TEST_F(RecordsFileOnDiskTest, LoadsAFileWhoseByteSumPassesSixteenBits)
{
    // 300 units of 7F 7F alone add up to 600 * 127 = 76200, more than the 65535 that sixteen bits
    // can hold.
    const RecordsTable heavy = {{65536, std::u16string(300, u'\u7F7F')}};
    ASSERT_TRUE(WriteRecordsFile(FormatRecordsText(heavy), m_file.Data()));
    const std::vector<std::uint8_t> plain = Unscramble(AsBytes(m_file.RecordsBytes()));
    ASSERT_GE(plain.size(), 4u);
    // The sum is the last four bytes, little-endian, so the second byte from the end is the lowest
    // byte of its upper half.
    EXPECT_NE(plain[plain.size() - 2], 0) << "the sum should need its upper half";

    RecordsTable table;
    EXPECT_TRUE(LoadRecords(m_file.Data(), table));
    EXPECT_EQ(table, heavy);
}

TEST_F(RecordsFileOnDiskTest, EverySingleByteChangeFailsTheLoad)
{
    // One file without fill and one with.
    for (const std::u16string& text : {std::u16string(u"Я|7|"), FormatRecordsText(THREE)})
    {
        const std::vector<std::uint8_t> good = EncodeRecordsFile(text);
        for (std::size_t at = 0; at < good.size(); ++at)
        {
            // XOR with 1 to 255 turns the byte into each of its other 255 values; 0 is left out
            // because it would change nothing.
            for (int change = 1; change < 256; ++change)
            {
                std::vector<std::uint8_t> bad = good;
                bad[at] = static_cast<std::uint8_t>(bad[at] ^ change);
                std::u16string content = AsContent(bad);
                EXPECT_FALSE(DecodeRecordsFile(content)) << "byte " << at << " changed by " << change;
            }
            // And once through the file, where the table must come back empty.
            std::vector<std::uint8_t> bad = good;
            // The cast wraps 255 to 0, so this is a real change for any byte value.
            bad[at] = static_cast<std::uint8_t>(bad[at] + 1);
            WriteBytes(m_file.RecordsPath(), bad);
            RecordsTable table = THREE;
            EXPECT_FALSE(LoadRecords(m_file.Data(), table)) << "byte " << at;
            EXPECT_TRUE(table.empty()) << "byte " << at;
        }
    }
}

TEST_F(RecordsFileOnDiskTest, DecodesAnOddSizedFileFromAllButItsLastByte)
{
    std::vector<std::uint8_t> bytes = EncodeRecordsFile(u"Я|7|");
    // The file now has 21 bytes, and the extra one cannot form a unit: ten units remain, the whole
    // of the valid content.
    bytes.push_back(0xA5);
    WriteBytes(m_file.RecordsPath(), bytes);
    std::u16string content;
    ASSERT_TRUE(ReadRecordsFile(m_file.Data(), content));
    EXPECT_EQ(content.size(), 10u);
    RecordsTable table;
    EXPECT_TRUE(LoadRecords(m_file.Data(), table));
    EXPECT_EQ(table, (RecordsTable{{7, u"Я"}}));
}

TEST_F(RecordsFileOnDiskTest, KeepsTheRecordsParsedBeforeAFaultInTheText)
{
    // The space before 3 breaks the scan, but the checksum is sound, so decoding succeeds and A
    // and B are already parsed when the load fails. The write succeeds because it does not check
    // the text against the scan rules.
    ASSERT_TRUE(WriteRecordsFile(u"A|1|B|2|C| 3|", m_file.Data()));
    RecordsTable table;
    EXPECT_FALSE(LoadRecords(m_file.Data(), table));
    EXPECT_EQ(table, (RecordsTable{{1, u"A"}, {2, u"B"}}));
}

TEST_F(RecordsFileOnDiskTest, FailsToLoadWhatCannotBeRead)
{
    RecordsTable table = THREE;
    std::u16string content;
    EXPECT_FALSE(ReadRecordsFile(m_file.Data(), content));
    EXPECT_FALSE(LoadRecords(m_file.Data(), table));
    EXPECT_TRUE(table.empty());

    // A folder in the file's place opens and has a size but fails its read: a failed load, not a zero-filled buffer.
    fs::create_directory(m_file.RecordsPath());
    std::ofstream(m_file.RecordsPath() / "entry") << "x";
    // The load above emptied the table, so it is filled again to show that this failure clears it
    // too.
    table = THREE;
    EXPECT_FALSE(ReadRecordsFile(m_file.Data(), content));
    EXPECT_FALSE(LoadRecords(m_file.Data(), table));
    EXPECT_TRUE(table.empty());
    fs::remove_all(m_file.RecordsPath());
}

// Only a file that is not there at all means nobody has stored a record yet; anything that is there and cannot be
// used is a failure, whatever part of the table it still yields.
TEST_F(RecordsFileOnDiskTest, TellsAMissingFileFromOneThatCannotBeUsed)
{
    const fs::path path = m_file.RecordsPath();
    struct Case
    {
        const char* what;
        // Run inside the loop, once the previous case's file is gone; the lambdas capture by
        // reference and set up nothing while the array is built.
        std::function<void()> make;
        RecordsLoad load;
        RecordsTable table;
    };
    const Case cases[] = {
        {"no file", [] {}, RecordsLoad::NoFile, {}},
        // Where the system makes no links (Windows without the right), this case is the first one again.
        {"a link leading nowhere",
         [&] {
             std::error_code noLinks;
             fs::create_symlink(path.string() + ".gone", path, noLinks);
         },
         RecordsLoad::NoFile, {}},
        {"a sound file", [&] { ASSERT_TRUE(WriteRecordsFile(u"A|1|", m_file.Data())); }, RecordsLoad::Loaded,
         {{1, u"A"}}},
        {"an empty file", [&] { WriteBytes(path, {}); }, RecordsLoad::Failed, {}},
        {"a foreign file", [&] { WriteBytes(path, std::vector<std::uint8_t>(40, 0x41)); }, RecordsLoad::Failed, {}},
        {"a file whose text breaks", [&] { ASSERT_TRUE(WriteRecordsFile(u"A|1|B| 2|", m_file.Data())); },
         RecordsLoad::Failed, {{1, u"A"}}},
        {"a folder", [&] { fs::create_directory(path); }, RecordsLoad::Failed, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Handles a file, a link, a folder or nothing at all without throwing for an absent path,
        // and removes a link itself, not its target.
        fs::remove_all(path);
        // A failed ASSERT_TRUE inside make leaves only the lambda; the checks below still run.
        c.make();
        RecordsTable table = THREE;
        EXPECT_EQ(LoadRecordsTable(m_file.Data(), table), c.load);
        EXPECT_EQ(table, c.table);
        // The plain bool does not tell NoFile from Failed: both are false, even when a failed load
        // has yielded some records.
        EXPECT_EQ(LoadRecords(m_file.Data(), table), c.load == RecordsLoad::Loaded);
    }
    fs::remove_all(path);
}

TEST_F(RecordsFileOnDiskTest, StoresNoEmptyText)
{
    EXPECT_FALSE(WriteRecordsFile(u"", m_file.Data()));
    EXPECT_FALSE(m_file.RecordsBytes());

    // The refusal must also leave an existing file alone, so a sound one is stored first and its
    // bytes compared afterwards.
    ASSERT_TRUE(WriteRecordsFile(u"Я|7|", m_file.Data()));
    const auto before = m_file.RecordsBytes();
    EXPECT_FALSE(WriteRecordsFile(u"", m_file.Data()));
    EXPECT_EQ(m_file.RecordsBytes(), before);
}

namespace
{
// A records file made outside the program, byte by byte from the format: the table below, 17 units of
// text, so two fill bytes. Its plain image, before the XOR with 3B A9 C7 5E in every group of four:
//   4B 00 54 00 52 00 43 00                       KTRC
//   01 04 36 04 38 04 3A 04 7C 00                 Ёжик|
//   34 00 33 00 32 00 31 00 7C 00                 4321|
//   2F 04 3D D8 00 DE 7C 00 35 00 36 00 7C 00     Я U+1F600 | 56 |
//   24 24                                         fill
//   80 07 00 00                                   the byte sum 0x780
const RecordsTable GOLDEN = {{4321, u"Ёжик"}, {56, u"Я\U0001F600"}};

std::vector<std::uint8_t> GoldenBytes()
{
    // KUTERMIK_SOURCE_DIR must be defined by the build as the root of the source tree. If the file
    // cannot be opened the vector is empty, which the size check in the test below reports.
    std::ifstream file(fs::path(KUTERMIK_SOURCE_DIR) / "tests/records/fixtures/two-records.ktb", std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
}

TEST(RecordsFileTest, AGoldenFileDecodesToItsTableAndTheTableEncodesToItsBytes)
{
    const std::vector<std::uint8_t> golden = GoldenBytes();
    // 8 bytes of magic, 34 of text, 2 of fill and 4 of checksum.
    ASSERT_EQ(golden.size(), 48u);

    std::u16string content = AsContent(golden);
    ASSERT_TRUE(DecodeRecordsFile(content));
    EXPECT_EQ(content, u"Ёжик|4321|Я\U0001F600|56|");
    RecordsTable table;
    EXPECT_TRUE(ParseRecordsText(content, table));
    EXPECT_EQ(table, GOLDEN);

    // Pins the mask itself: tests that go through Unscramble accept whatever mask the encoder
    // used, but this one needs the exact four bytes.
    EXPECT_EQ(EncodeRecordsFile(FormatRecordsText(GOLDEN)), golden);
}

TEST(RecordsFileTest, AGoldenFileLoadsFromDiskAndAStoreWritesItsBytes)
{
    CTestDataFolder guard;
    const std::vector<std::uint8_t> golden = GoldenBytes();
    WriteBytes(guard.RecordsPath(), golden);
    RecordsTable table;
    EXPECT_TRUE(LoadRecords(guard.Data(), table));
    EXPECT_EQ(table, GOLDEN);

    // Removed so that the comparison below sees what the store wrote and not the bytes put there
    // by hand.
    fs::remove(guard.RecordsPath());
    ASSERT_TRUE(WriteRecordsFile(FormatRecordsText(GOLDEN), guard.Data()));
    EXPECT_EQ(AsBytes(guard.RecordsBytes()), golden);
}
