/*
 * Checks how the file store names its temporary files and recognises them again. The pattern is
 * the target's file name, a process number, a second number and ".tmp", joined by dots.
 * IsTemporaryName also hands back the process number, and TemporaryPath builds such names, so the
 * last test runs one into the other.
 */
#include "platform/FileStore.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
namespace fs = std::filesystem;

// Its folder differs from the one the table uses, which shows that only the file name is compared.
const fs::path TARGET = fs::path("folder") / "KTdatabase.ktb";
}

TEST(TemporaryNameTest, OnlyTheStoresOwnPatternIsATemporaryName)
{
    struct Case
    {
        const char* name;
        bool temporary;
        std::uint64_t process;
    };
    // Both numbers must be there and made of digits alone, and the match is exact, letter case
    // included. Leading zeros are read as decimal, so "007" is 7. A number too long for 64 bits is
    // still a temporary name and gives UINT64_MAX instead of wrapping round to some smaller
    // number.
    const Case cases[] = {
        {"KTdatabase.ktb.4242.0.tmp", true, 4242},
        {"KTdatabase.ktb.1.99.tmp", true, 1},
        {"KTdatabase.ktb.0.0.tmp", true, 0},
        {"KTdatabase.ktb.007.12.tmp", true, 7},
        {"KTdatabase.ktb.99999999999999999999999.1.tmp", true, UINT64_MAX}, // too long for any process id
        {"KTdatabase.ktb", false, 0},
        {"KTdatabase.ktb.tmp", false, 0},
        {"KTdatabase.ktb.4242.tmp", false, 0},      // one number only
        {"KTdatabase.ktb..0.tmp", false, 0},        // an empty number
        {"KTdatabase.ktb.4242..tmp", false, 0},
        {"KTdatabase.ktb.42a.0.tmp", false, 0},     // not digits
        {"KTdatabase.ktb.+42.0.tmp", false, 0},
        {"KTdatabase.ktb.4242.0.tmp.bak", false, 0}, // something after ".tmp"
        {"KTdatabase.ktb.4242.0.tmpx", false, 0},
        {"KTdatabase.ktb.4242.0.TMP", false, 0},
        {"KTdatabase.ktb.4242.0.1.tmp", false, 0},  // three numbers
        {"KTdatabase.ktb.4242.0", false, 0},
        {"KTdatabase.ktbx.4242.0.tmp", false, 0},   // another file's name
        {"xKTdatabase.ktb.4242.0.tmp", false, 0},
        {"ktdatabase.ktb.4242.0.tmp", false, 0},
        {"notes.4242.0.tmp", false, 0},
    };
    for (const Case& c : cases)
    {
        std::uint64_t process = 0;
        EXPECT_EQ(IsTemporaryName(TARGET, fs::path("elsewhere") / c.name, process), c.temporary) << c.name;
        // The process number is compared only for a match; for other names nothing is required of
        // it.
        if (c.temporary)
        {
            EXPECT_EQ(process, c.process) << c.name;
        }
    }
}

TEST(TemporaryNameTest, TheStoresOwnNamesAreTemporaryNames)
{
    // The process number comes first and the second number after it, as the expected name shows.
    const fs::path made = TemporaryPath(TARGET, 31337, 12);
    EXPECT_EQ(made, fs::path("folder") / "KTdatabase.ktb.31337.12.tmp");
    std::uint64_t process = 0;
    EXPECT_TRUE(IsTemporaryName(TARGET, made, process));
    EXPECT_EQ(process, 31337u);
}
