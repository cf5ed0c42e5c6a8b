#include "ui/MessageBox.hpp"
#include "ui/NativeUi.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Without a display GTK cannot start: a box is not shown and answers not OK, and nothing fails harder.
TEST(NativeUiWithoutDisplayTest, ABoxAnswersNotOkAndBeepsAndPumpingDoNothing)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");

    EXPECT_FALSE(ShowMessageBox(0, u"Текст", u"Кутерьмик", BoxKind::Question));
    EXPECT_FALSE(ShowMessageBox(0, u"Текст", u"Кутерьмик", BoxKind::Information));
    PlayBeep(BeepKind::Error);
    PlayBeep(BeepKind::Simple);
    PumpNativeUi();
}
}
