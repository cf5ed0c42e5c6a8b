/*
 * Drives CEnterNameDlg with scripted input and checks the result code, the name handed back, the
 * boxes shown and the control texts. A test first fills script.steps, where a step pairs whether
 * the dialog is confirmed with the text typed, then calls Run, which sets the score text and shows
 * the dialog. Boxes and beeps land in the boxes member, control texts and focus in script, so both
 * are inspected afterwards.
 */
#include "support/ScriptedBoxes.hpp"
#include "support/ScriptedNameDialog.hpp"
#include "records/EnterNameDlg.hpp"

#include <gtest/gtest.h>

namespace
{
const sf::WindowHandle GAME_WINDOW = sf::WindowHandle(0x1234); // a number on X11, a pointer on Windows

class EnterNameDlgTest : public ::testing::Test
{
protected:
    int Run()
    {
        dialog.m_scoreText = u"Поздравляем! Ваш счёт: 97";
        return dialog.ShowModal(GAME_WINDOW);
    }

    // These two stand before the dialog because it is constructed from them, and members are built
    // in order of declaration.
    CScriptedBoxes boxes;
    CScriptedNameDialog script;
    CEnterNameDlg dialog{script, boxes};
};

TEST_F(EnterNameDlgTest, AnAcceptedNameIsHandedBackNormalised)
{
    script.steps = {{true, u"Q"}};

    EXPECT_EQ(Run(), NAME_ACCEPTED);
    EXPECT_EQ(dialog.GetName(), u"Игрок_Q");
    EXPECT_EQ(script.owner, GAME_WINDOW);
    EXPECT_EQ(script.controls[IDC_SCORE_TEXT], u"Поздравляем! Ваш счёт: 97");
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(EnterNameDlgTest, ARefusedNameWarnsAndTheDialogStaysOpenWithItsText)
{
    // A refusal uses up one step and the dialog goes on to the next, so five steps give four boxes
    // and one accepted name.
    script.steps = {{true, u""}, {true, u"   "}, {true, u"Ба|лбес"}, {true, u"балбес"}, {true, u"Маша"}};

    EXPECT_EQ(Run(), NAME_ACCEPTED);
    ASSERT_EQ(boxes.boxes.size(), 4u);
    const std::u16string messages[] = {u"Пожалуйста, введите имя.", u"Пожалуйста, введите нормальное имя.",
                                       u"Нельзя использовать следующие символы: |, $, \", '.", u"Неприемлемое имя."};
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(boxes.boxes[i].text, messages[i]);
        EXPECT_EQ(boxes.boxes[i].caption, u"Ввод имени");
        EXPECT_EQ(boxes.boxes[i].kind, BoxKind::Warning);
        EXPECT_EQ(boxes.boxes[i].owner, CScriptedNameDialog::HANDLE); // owned by the dialog, not the game
    }
    EXPECT_EQ(dialog.GetName(), u"Маша");
}

TEST_F(EnterNameDlgTest, TheFieldTakesNoMoreThanSeventeenUnits)
{
    // Twenty units are typed; the last three, СТУ, do not reach the name.
    script.steps = {{true, u"АбвгдежзийклмнопрСТУ"}};

    EXPECT_EQ(Run(), NAME_ACCEPTED);
    EXPECT_EQ(dialog.GetName(), u"Абвгдежзийклмнопр");
}

TEST_F(EnterNameDlgTest, InvisibleCharactersAreLeftOutAndANameOfNothingElseIsEmpty)
{
    // The first text loses all four of its units and counts as empty; the second keeps its four
    // letters.
    script.steps = {{true, u"\x200B\t\x200E\xFEFF"}, {true, u"\tМа\x202Eша\x7F"}};

    EXPECT_EQ(Run(), NAME_ACCEPTED);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, u"Пожалуйста, введите имя.");
    EXPECT_EQ(dialog.GetName(), u"Маша");
}

TEST_F(EnterNameDlgTest, DismissingEndsWithTwoWithoutAnyBoxWhateverTheField)
{
    for (const char16_t* typed : {u"", u"$$$", u"Петя"})
    {
        // A new dialog for each text, so that the empty name cannot depend on an earlier round.
        CEnterNameDlg fresh(script, boxes);
        script.steps = {{false, typed}};
        EXPECT_EQ(fresh.ShowModal(GAME_WINDOW), NAME_DISMISSED);
        EXPECT_TRUE(fresh.GetName().empty());
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(EnterNameDlgTest, ADialogThatCannotBeCreatedAnswersMinusOne)
{
    script.creatable = false;

    EXPECT_EQ(Run(), NAME_DIALOG_NOT_CREATED);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(EnterNameDlgTest, AControlRefusingItsTextBeepsFocusesItAndStopsTheExchange)
{
    // The name field is exchanged before the score text, which is why its refusal leaves the score
    // control unfilled.
    script.refusingControl = IDC_NAME_EDIT;
    script.steps = {{false, u""}};

    EXPECT_EQ(Run(), NAME_DISMISSED);
    EXPECT_EQ(boxes.beeps, std::vector<BeepKind>{BeepKind::Simple});
    EXPECT_EQ(script.focused, IDC_NAME_EDIT);
    EXPECT_EQ(script.controls[IDC_SCORE_TEXT], u"Поздравляем! Ваш счёт: 00"); // left with its placeholder
}
}
