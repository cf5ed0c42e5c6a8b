#include "support/ScriptedBoxes.hpp"
#include "platform/NameDialog.hpp"
#include "records/EnterNameDlg.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Without a display GTK cannot start: the dialog is not created, and the game goes on as after a dismissal.
TEST(NameDialogWithoutDisplayTest, TheRunAnswersNotCreatedWithoutAnyBox)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    CScriptedBoxes boxes;
    CSystemNameDialog runner(nullptr);
    CEnterNameDlg dialog(runner, boxes);
    dialog.m_scoreText = u"Поздравляем! Ваш счёт: 97";

    EXPECT_EQ(dialog.ShowModal(0), NAME_DIALOG_NOT_CREATED);
    EXPECT_TRUE(dialog.GetName().empty());
    EXPECT_TRUE(boxes.boxes.empty());
}
}
