#include "records/RecordsFile.hpp"
#include "support/RecordsFileGuard.hpp"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace
{
namespace fs = std::filesystem;

const RecordsTable THREE = {{300, u"Аня"}, {200, u"Боря"}, {100, u"Вера"}};

// The running program's file as the process list knows it, apart from the module path the store asks for.
// tests/e2e-windows runs StoresBesideTheRunningProgramAndLoadsBack from a folder deeper than MAX_PATH too.
fs::path ProcessImage()
{
    std::wstring image(32768, L'\0');
    DWORD length = static_cast<DWORD>(image.size());
    if (!QueryFullProcessImageNameW(GetCurrentProcess(), 0, image.data(), &length))
        return {};
    image.resize(length);
    return image;
}

DWORD Attributes()
{
    return GetFileAttributesW(RecordsFilePath().c_str());
}

class RecordsFileOnWindowsTest : public ::testing::Test
{
protected:
    CRecordsFileGuard m_file;
};
}

TEST_F(RecordsFileOnWindowsTest, StoresBesideTheRunningProgramAndLoadsBack)
{
    EXPECT_EQ(RecordsFilePath(), ProcessImage().parent_path() / "KTdatabase.ktb");

    ASSERT_TRUE(WriteRecordsFile(FormatRecordsText(THREE)));
    RecordsTable table;
    EXPECT_TRUE(LoadRecords(table));
    EXPECT_EQ(table, THREE);
}

TEST_F(RecordsFileOnWindowsTest, TheFileIsHiddenAndStaysHiddenWhenRewritten)
{
    m_file.Store(THREE);
    ASSERT_NE(Attributes(), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(Attributes() & FILE_ATTRIBUTE_HIDDEN);

    m_file.Store({{999, u"Гена"}});
    EXPECT_TRUE(Attributes() & FILE_ATTRIBUTE_HIDDEN);
    RecordsTable table;
    EXPECT_TRUE(LoadRecords(table));
    EXPECT_EQ(table, (RecordsTable{{999, u"Гена"}}));
}

TEST_F(RecordsFileOnWindowsTest, AReadOnlyFileFailsTheStoreAndIsLeftAsItWas)
{
    m_file.Store(THREE);
    const auto before = m_file.Bytes();
    ASSERT_TRUE(SetFileAttributesW(RecordsFilePath().c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY));

    EXPECT_FALSE(WriteRecordsFile(FormatRecordsText({{999, u"Гена"}})));
    EXPECT_EQ(m_file.Bytes(), before);
    EXPECT_EQ(Attributes() & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
              static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY));
}
