/*
 * Checks how the desktop's scale is worked out from the GDK_SCALE text and the X resources text,
 * where a null pointer means not set. A usable GDK_SCALE wins; otherwise the Xft.dpi line is used,
 * and failing that the scale is 1.
 */
#include "platform/linux/XDesktop.hpp"

#include <gtest/gtest.h>

TEST(DesktopScale, GdkScaleFirstThenTheResourcesDpiToTheNearestQuarter)
{
    const struct
    {
        const char* what;
        const char* gdkScale;
        const char* resources;
        float expected;
    } cases[] = {
        {"nothing set", nullptr, nullptr, 1.f},
        {"GDK_SCALE", "2", nullptr, 2.f},
        {"GDK_SCALE wins over the dpi", "1", "Xft.dpi:\t192\n", 1.f},
        {"GDK_SCALE that is not a whole number is ignored", "1.5", "Xft.dpi:\t144\n", 1.5f},
        {"GDK_SCALE zero is ignored", "0", nullptr, 1.f},
        {"GDK_SCALE empty is ignored", "", "Xft.dpi:\t192\n", 2.f},
        {"dpi among other resources", nullptr, "Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 1.5f},
        {"dpi on the last line without its newline", nullptr, "Xcursor.size:\t24\nXft.dpi: 192", 2.f},
        {"a dpi from a monitor's size", nullptr, "Xft.dpi:\t101\n", 1.f},
        {"a dpi just past an eighth", nullptr, "Xft.dpi:\t109\n", 1.25f},
        {"a dpi below 96 stays at full size", nullptr, "Xft.dpi:\t72\n", 1.f},
        {"a resource that only ends like the dpi", nullptr, "MyXft.dpi:\t192\n", 1.f},
        {"a dpi that is no number", nullptr, "Xft.dpi:\thigh\n", 1.f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(DesktopScaleFrom(c.gdkScale, c.resources), c.expected) << c.what;
}
