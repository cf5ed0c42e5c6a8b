#include "platform/GameWindowInput.hpp"
#include "platform/MessageBoxes.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Without a display GTK cannot start: a box is not shown and answers not OK, and nothing fails harder.
TEST(NativeUiWithoutDisplayTest, ABoxAnswersNotOkAndBeepsAndPumpingDoNothing)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");

    CSystemMessageBoxes boxes(nullptr);
    EXPECT_FALSE(boxes.Show(0, u"Текст", u"Кутерьмик", BoxKind::Question));
    EXPECT_FALSE(boxes.Show(0, u"Текст", u"Кутерьмик", BoxKind::Information));
    boxes.Beep(BeepKind::Error);
    boxes.Beep(BeepKind::Simple);
    PumpNativeUi();
}
}
