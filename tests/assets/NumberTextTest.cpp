/*
 * Checks the conversions of integers to narrow and char16_t text, mostly at zero and at the limits
 * of the types.
 */
#include "assets/NumberText.hpp"

#include <gtest/gtest.h>

#include <limits>

TEST(NumberTextTest, NarrowForms)
{
    EXPECT_EQ(UIntToString(4294967295u), "4294967295");
    EXPECT_EQ(UIntToString(0), "0");
    EXPECT_EQ(IntToString(-1), "-1");
    // The minimum has no positive counterpart in 32 bits, so a conversion that simply negates its
    // argument would overflow here.
    EXPECT_EQ(IntToString(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(IntToString(10), "10");
}

TEST(NumberTextTest, WideForms)
{
    EXPECT_EQ(UInt64ToWString(0), u"0");
    EXPECT_EQ(UInt64ToWString(std::numeric_limits<std::uint64_t>::max()), u"18446744073709551615");
    EXPECT_EQ(IntToWString(-2500), u"-2500");
    EXPECT_EQ(IntToWString(150), u"150");
    EXPECT_EQ(UIntToWString(4294967295u), u"4294967295");
}
