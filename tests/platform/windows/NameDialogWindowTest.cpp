/*
 * Runs a real modal dialog over a real SFML window and checks its layout, typing rules and
 * results. The tests that need an open dialog hand Run a list of steps; a thread timer then fires
 * inside the dialog's own message loop, and OnTick runs one step per tick through the script
 * pointer shared by the file. Steps inspect the dialog with plain Win32 calls and post the key
 * that ends it, so the loop handles that key after the step has returned. The modal result, the
 * stored name and the recorded message boxes are checked once Run is back.
 */
#include "platform/GameWindowInput.hpp"
#include "platform/NameDialog.hpp"
#include "records/EnterNameDlg.hpp"
#include "records/PlayerName.hpp"
#include "support/ScriptedBoxes.hpp"
#include "ui/Text.hpp"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using DialogStep = std::function<void(HWND dialog)>;

// How often the steps look for the dialog, and how long they wait for it to come up.
constexpr UINT STEP_MILLISECONDS = 20;
// 250 ticks of 20 ms are about five seconds; timer messages come after other queued messages, so a
// busy loop can stretch the wait.
constexpr int TICKS_TO_APPEAR = 250;

// What a dialog still open after the last step is ended with: a result no run of the dialog gives.
constexpr int LEFT_OPEN = 77;

// The system's own class for dialog boxes. Message boxes have it too, so the search needs the
// caption as well.
const wchar_t DIALOG_CLASS[] = L"#32770";
const wchar_t DIALOG_CAPTION[] = L"Сохранение рекорда";

// The state Run and OnTick share. It lives on Run's stack for the length of one modal call.
struct CDialogScript
{
    std::vector<DialogStep> steps;
    // The index of the step to run next; it equals steps.size() once every step has been started.
    std::size_t next = 0;
    // Counts only the ticks that found no dialog, and is not reset when one appears.
    int ticks = 0;
};

// A timer callback gets no context argument, so the script reaches it through this pointer. OnTick
// uses it unchecked: it must be set before the timer starts and cleared only after the timer is
// killed.
CDialogScript* g_script = nullptr;

// Runs inside the dialog's modal loop: one step per tick once the dialog is up. A dialog still open after the
// last step, or a dialog that never comes up, ends the run.
void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD)
{
    HWND dialog = FindWindowW(DIALOG_CLASS, DIALOG_CAPTION);
    if (dialog == nullptr)
    {
        if (++g_script->ticks > TICKS_TO_APPEAR)
            ADD_FAILURE() << "the dialog never came up";
        return;
    }
    // The index moves on before the step is called, so a step that pumps messages and lets the
    // timer fire again leads to the following step, not to itself once more.
    if (g_script->next < g_script->steps.size())
        g_script->steps[g_script->next++](dialog);
    else
        EndDialog(dialog, LEFT_OPEN);
}

// Posted, not sent: the dialog's loop picks Enter, Esc and Tab out of the message queue, while a
// sent key would go straight to the control's window procedure and the dialog would not see it.
void PressKey(HWND control, WPARAM key)
{
    PostMessageW(control, WM_KEYDOWN, key, 0);
    // The key-up flags: a repeat count of 1 in the low word, with the top two bits saying that the
    // key was down and is now released.
    PostMessageW(control, WM_KEYUP, key, 0xC0000001);
}

std::wstring TextOf(HWND window)
{
    // One unit more than the length, for the terminator that GetWindowTextW writes. Its return
    // value leaves the terminator out, so the resize drops it; an empty window gives an empty
    // string.
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// A control of template 131 as the template gives it, in dialog units.
struct TemplateControl
{
    // -1 marks the prompt, a static that no code looks up by its id.
    int id;
    const wchar_t* windowClass;
    int x, y, width, height;
    // Compared whole but for WS_CHILD, so a style bit the table lacks fails the test; of the
    // extended styles only the two edge bits are compared.
    LONG styles;
    LONG extendedStyles;
    const wchar_t* text;
};

// Run puts this into the dialog before showing it, so it must stay the same text as the
// IDC_SCORE_TEXT row below.
const std::u16string SCORE_TEXT = u"Поздравляем! Ваш счёт: 4321";

// The edit control turns its border into the client edge when it is created.
const TemplateControl CONTROLS[] = {
    {IDOK, L"Button", 118, 128, 75, 20, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, L"OK"},
    {IDC_SCORE_TEXT, L"Static", 10, 25, 290, 10, SS_CENTER | WS_GROUP | WS_VISIBLE, 0, L"Поздравляем! Ваш счёт: 4321"},
    {-1, L"Static", 10, 47, 290, 20, SS_CENTER | WS_GROUP | WS_VISIBLE, 0,
     L"Пожалуйста, введите Ваше имя для занесения в таблицу рекордов:"},
    {IDC_NAME_EDIT, L"Edit", 90, 79, 130, 17, ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP | WS_VISIBLE,
     WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME, L""},
};

// Dialog units in the dialog's pixels; the dialog manager maps a control's place and size each on its own.
RECT InPixels(HWND dialog, int x, int y, int width, int height)
{
    // A rectangle without size, so only the position is mapped; the size is rounded apart from it.
    // With a horizontal base unit of 7 px for 4 dialog units, x 10 becomes 18 and width 290
    // becomes 508, a right edge of 526, while mapping 300 in one go would give 525.
    RECT place = {x, y, x, y};
    RECT size = {0, 0, width, height};
    MapDialogRect(dialog, &place);
    MapDialogRect(dialog, &size);
    return {place.left, place.top, place.left + size.right, place.top + size.bottom};
}

class NameDialogWindowTest : public ::testing::Test
{
protected:
    // Runs the real dialog over the game window while the steps act on it.
    int Run(std::vector<DialogStep> steps)
    {
        // Must outlive the modal call, since OnTick works on this very object.
        CDialogScript script{std::move(steps)};
        g_script = &script;
        // With no window given this is a thread timer: the dialog's modal loop dispatches it while
        // ShowModal blocks, and the returned id is the only handle for killing it.
        const UINT_PTR timer = SetTimer(nullptr, 0, STEP_MILLISECONDS, &OnTick);
        m_dialog.m_scoreText = SCORE_TEXT;
        const int result = m_dialog.ShowModal(m_window.getSystemHandle());
        KillTimer(nullptr, timer);
        g_script = nullptr;
        // Catches a dialog that closed before its later steps had their turn, which the result
        // alone would not show.
        EXPECT_EQ(script.next, script.steps.size()) << "steps left undone";
        return result;
    }

    // The members are declared in the order they depend on each other: the game window refers to
    // the SFML window, the runner to the game window, the dialog to the runner and the boxes.
    // googletest builds a new fixture for each test, so the boxes start empty.
    CScriptedBoxes m_boxes;
    sf::RenderWindow m_window{sf::VideoMode(900, 800), ToSfString(u"Кутерьмик!"), sf::Style::Titlebar};
    CGameWindowInput m_gameWindow{m_window};
    CSystemNameDialog m_runner{&m_gameWindow};
    CEnterNameDlg m_dialog{m_runner, m_boxes};
};
}

TEST_F(NameDialogWindowTest, TheDialogIsTemplate131CentredOnTheGameWindow)
{
    const int result = Run({[this](HWND dialog) {
        EXPECT_EQ(TextOf(dialog), DIALOG_CAPTION);
        const LONG style = GetWindowLongW(dialog, GWL_STYLE);
        EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU), WS_POPUP | WS_CAPTION | WS_SYSMENU);
        EXPECT_TRUE(GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
        // For a popup window GetParent gives the owner.
        EXPECT_EQ(GetParent(dialog), m_window.getSystemHandle());

        // A template states the size of the client area, without caption and frame. GetClientRect
        // starts at 0, 0, so its right and bottom are the width and height.
        const RECT size = InPixels(dialog, 0, 0, 310, 176);
        RECT client = {};
        GetClientRect(dialog, &client);
        EXPECT_EQ(client.right, size.right);
        EXPECT_EQ(client.bottom, size.bottom);

        RECT owner = {};
        RECT placed = {};
        GetWindowRect(m_window.getSystemHandle(), &owner);
        GetWindowRect(dialog, &placed);
        // The midpoints are halved as integers and may each lose half a pixel, hence the tolerance
        // of 1.
        EXPECT_NEAR((placed.left + placed.right) / 2, (owner.left + owner.right) / 2, 1);
        EXPECT_NEAR((placed.top + placed.bottom) / 2, (owner.top + owner.bottom) / 2, 1);

        HWND control = GetWindow(dialog, GW_CHILD);
        // The children are walked in sibling order in step with the table, so the rows must keep
        // the order in which the template creates its controls.
        for (const TemplateControl& expected : CONTROLS)
        {
            SCOPED_TRACE(expected.id);
            // A failed ASSERT leaves only this step. Esc is then not posted, and the next tick
            // ends the dialog with LEFT_OPEN, so the test does not hang.
            ASSERT_NE(control, nullptr);
            // The id of -1 can come back as 65535; cut to 16 signed bits it reads -1 either way,
            // and small ids stay as they are.
            EXPECT_EQ(static_cast<int>(static_cast<short>(GetDlgCtrlID(control))), expected.id);
            EXPECT_EQ(ClassOf(control), expected.windowClass);
            EXPECT_EQ(GetWindowLongW(control, GWL_STYLE) & ~WS_CHILD, expected.styles);
            EXPECT_EQ(GetWindowLongW(control, GWL_EXSTYLE) & (WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME),
                      expected.extendedStyles);
            EXPECT_EQ(TextOf(control), expected.text);

            const RECT place = InPixels(dialog, expected.x, expected.y, expected.width, expected.height);
            RECT actual = {};
            GetWindowRect(control, &actual);
            // GetWindowRect answers in screen coordinates. A null source window means the screen,
            // and the 2 converts both corners into the dialog's client coordinates.
            MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&actual), 2);
            EXPECT_EQ(actual.left, place.left);
            EXPECT_EQ(actual.top, place.top);
            EXPECT_EQ(actual.right, place.right);
            EXPECT_EQ(actual.bottom, place.bottom);
            control = GetWindow(control, GW_HWNDNEXT);
        }
        EXPECT_EQ(control, nullptr) << "a control more than the template's four";
        EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_NAME_EDIT, EM_GETLIMITTEXT, 0, 0), NAME_EDIT_LIMIT);
        PressKey(GetDlgItem(dialog, IDC_NAME_EDIT), VK_ESCAPE);
    }});
    EXPECT_EQ(result, NAME_DISMISSED);
}

// What the dialog manager draws of a static: its text in the dialog's font, broken into lines at its width.
RECT DrawnTextExtent(HWND control)
{
    RECT client = {};
    GetClientRect(control, &client);
    // Starts from the client width because DT_CALCRECT breaks lines at the width it is given and
    // moves the bottom to fit them; only a word wider than that pushes the right edge out.
    RECT extent = client;
    HDC dc = GetDC(control);
    // A DC from GetDC starts with the system's default font, so the control's own is selected for
    // measuring and the old one put back before the release.
    const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    const std::wstring text = TextOf(control);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    SelectObject(dc, font);
    ReleaseDC(control, dc);
    return extent;
}

TEST_F(NameDialogWindowTest, TheScoreAndThePromptShowWholeAndTheFocusStartsInTheField)
{
    const int result = Run({[](HWND dialog) {
        // GetFocus answers for the calling thread, and the step runs on the thread that owns the
        // dialog.
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_NAME_EDIT));
        for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr; control = GetWindow(control, GW_HWNDNEXT))
        {
            if (ClassOf(control) != L"Static")
                continue;
            SCOPED_TRACE(TextOf(control).size());
            RECT client = {};
            GetClientRect(control, &client);
            const RECT extent = DrawnTextExtent(control);
            EXPECT_LE(extent.right - extent.left, client.right);
            EXPECT_LE(extent.bottom - extent.top, client.bottom);
        }
        PressKey(GetDlgItem(dialog, IDC_NAME_EDIT), VK_ESCAPE);
    }});
    EXPECT_EQ(result, NAME_DISMISSED);
}

namespace
{
// The letters a name may hold that a field must find room for: Latin and Cyrillic, capitals and small.
std::wstring NameLetters()
{
    // Ё and ё lie outside the run from А to я in Unicode, so the loop below would miss them.
    std::wstring letters = L"Ёё";
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter)
        letters += {letter, static_cast<wchar_t>(letter - L'A' + L'a')};
    // Capitals and small letters follow each other here without a gap, 64 in all.
    for (wchar_t letter = L'А'; letter <= L'я'; ++letter)
        letters += letter;
    return letters;
}
}

// At 100 % the field shows the whole of the longest name of the widest letters, none scrolled out of sight: its
// client area holds the name in the field's own font between the field's margins.
TEST_F(NameDialogWindowTest, TheFieldShowsAllSeventeenOfTheWidestLetters)
{
    const int result = Run({[](HWND dialog) {
        HWND edit = GetDlgItem(dialog, IDC_NAME_EDIT);
        HDC dc = GetDC(edit);
        const HGDIOBJ kept = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
        wchar_t widest = 0;
        SIZE widestSize = {};
        for (const wchar_t letter : NameLetters())
        {
            SIZE size = {};
            GetTextExtentPoint32W(dc, &letter, 1, &size);
            // Strictly wider, so the first of equally wide letters is kept.
            if (size.cx > widestSize.cx)
            {
                widest = letter;
                widestSize = size;
            }
        }
        const std::wstring name(MAX_NAME_UNITS, widest);
        SIZE nameSize = {};
        GetTextExtentPoint32W(dc, name.c_str(), static_cast<int>(name.size()), &nameSize);
        SelectObject(dc, kept);
        ReleaseDC(edit, dc);

        // The low word is the left margin, the high word the right one.
        const LRESULT margins = SendMessageW(edit, EM_GETMARGINS, 0, 0);
        RECT client = {};
        GetClientRect(edit, &client);
        SCOPED_TRACE(static_cast<int>(widest));
        EXPECT_LE(nameSize.cx + LOWORD(margins) + HIWORD(margins), client.right)
            << "the name is " << nameSize.cx << " px wide, the margins " << LOWORD(margins) << " and "
            << HIWORD(margins) << " px, the field " << client.right << " px";

        // Typed in, the name shows from its first letter to its last.
        SetWindowTextW(edit, name.c_str());
        // The low word is the x of the character's left edge, read as signed because it turns
        // negative when the text has scrolled to the left.
        const LRESULT first = SendMessageW(edit, EM_POSFROMCHAR, 0, 0);
        // Asks for the last letter, as there is no character behind it to ask for; its left edge
        // plus the width of one letter gives the end of the name.
        const LRESULT last = SendMessageW(edit, EM_POSFROMCHAR, name.size() - 1, 0);
        EXPECT_GE(static_cast<short>(LOWORD(first)), 0);
        EXPECT_LE(static_cast<short>(LOWORD(last)) + widestSize.cx, client.right);
        PressKey(edit, VK_ESCAPE);
    }});
    EXPECT_EQ(result, NAME_DISMISSED);
}

TEST_F(NameDialogWindowTest, EnterOnAnEmptyFieldWarnsOverTheDialogWhichStaysUntilANameIsAccepted)
{
    // Kept past the run, to check that the window is destroyed once the name is accepted.
    HWND shownDialog = nullptr;
    const int result = Run({
        [](HWND dialog) { PressKey(GetDlgItem(dialog, IDC_NAME_EDIT), VK_RETURN); },
        [this, &shownDialog](HWND dialog) {
            shownDialog = dialog;
            // The Enter of the first step has been handled by the loop between the two ticks, so
            // its warning is already recorded here.
            ASSERT_EQ(m_boxes.boxes.size(), 1u);
            EXPECT_EQ(m_boxes.boxes[0].text, u"Пожалуйста, введите имя.");
            EXPECT_EQ(m_boxes.boxes[0].caption, u"Ввод имени");
            EXPECT_EQ(m_boxes.boxes[0].kind, BoxKind::Warning);
            EXPECT_EQ(m_boxes.boxes[0].owner, dialog);
            SetDlgItemTextW(dialog, IDC_NAME_EDIT, L"вася");
            PressKey(GetDlgItem(dialog, IDC_NAME_EDIT), VK_RETURN);
        },
    });
    EXPECT_EQ(result, NAME_ACCEPTED);
    EXPECT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_FALSE(IsWindow(shownDialog));
    EXPECT_EQ(m_dialog.GetName(), u"Вася"); // accepted, then normalised
}

TEST_F(NameDialogWindowTest, EscAndTheCloseBoxDismissWithoutAWord)
{
    const std::vector<DialogStep> dismissals = {
        [](HWND dialog) { PressKey(GetDlgItem(dialog, IDC_NAME_EDIT), VK_ESCAPE); },
        [](HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); },
    };
    // Both rounds show the same dialog object, so this also checks that it can be shown again
    // after a dismissal.
    for (const DialogStep& dismiss : dismissals)
    {
        EXPECT_EQ(Run({dismiss}), NAME_DISMISSED);
        EXPECT_TRUE(m_boxes.boxes.empty());
    }
}

TEST_F(NameDialogWindowTest, TheFieldRefusesAnEighteenthUnitTypedOrPasted)
{
    const int result = Run({[](HWND dialog) {
        HWND edit = GetDlgItem(dialog, IDC_NAME_EDIT);
        // 18 letters, sent so that each is handled before the next; the capital at the end would
        // stand out if it got in.
        for (const wchar_t letter : std::wstring(L"АбвгдежзийклмнопрС"))
            SendMessageW(edit, WM_CHAR, letter, 0);
        EXPECT_EQ(TextOf(edit), L"Абвгдежзийклмнопр");

        SetWindowTextW(edit, L"");
        // A to U are 21 letters, of which the first 17, A to Q, go in. The field was emptied
        // first, as a full one has no room for them.
        SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"ABCDEFGHIJKLMNOPQRSTU"));
        EXPECT_EQ(TextOf(edit), L"ABCDEFGHIJKLMNOPQ");
        PressKey(edit, VK_RETURN);
    }});
    EXPECT_EQ(result, NAME_ACCEPTED);
    EXPECT_EQ(m_dialog.GetName(), u"ABCDEFGHIJKLMNOPQ");
}

TEST_F(NameDialogWindowTest, TheFieldDropsControlAndInvisibleCharactersAndKeepsTheCaret)
{
    const int result = Run({[](HWND dialog) {
        HWND edit = GetDlgItem(dialog, IDC_NAME_EDIT);
        const struct
        {
            const wchar_t* before;
            DWORD caret;
            // The literals are split after a hex escape because \x takes in every hex digit that
            // follows: \x1B and a c written together would be one character.
            const wchar_t* pasted;
            const wchar_t* after;
        } cases[] = {
            {L"", 0, L"a\tb\x1B" L"c\x01" L"d\x7F" L"e\x85" L"f", L"abcdef"},
            {L"ad", 1, L"\x200E" L"b\x202E" L"c\x200B\xFEFF", L"abcd"},
            {L"xy", 2, L"\x2066\x2069\x2060", L"xy"},
        };
        for (const auto& c : cases)
        {
            SetWindowTextW(edit, c.before);
            // Equal start and end set the caret without selecting anything, so the paste inserts
            // and replaces nothing.
            SendMessageW(edit, EM_SETSEL, c.caret, c.caret);
            SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(c.pasted));
            EXPECT_EQ(TextOf(edit), c.after) << c.pasted;
            // The caret stays after what was pasted: a letter typed now lands there.
            SendMessageW(edit, WM_CHAR, L'Z', 0);
            std::wstring expected = c.after;
            // The units behind the caret before the paste are still behind it afterwards. For "ad"
            // with the caret at 1 that is one unit, so Z goes in at 4 - 1 = 3 and "abcd" becomes
            // "abcZd".
            expected.insert(expected.size() - (std::wstring(c.before).size() - c.caret), L"Z");
            EXPECT_EQ(TextOf(edit), expected) << c.pasted;
        }
        // Nothing is left of this text, so Enter brings the empty-name warning and the dialog
        // stays up for the second step.
        SetWindowTextW(edit, L"\x200B\t");
        PressKey(edit, VK_RETURN);
    },
                            [](HWND dialog) {
                                SetWindowTextW(GetDlgItem(dialog, IDC_NAME_EDIT), L"Маша");
                                PressKey(GetDlgItem(dialog, IDC_NAME_EDIT), VK_RETURN);
                            }});
    EXPECT_EQ(result, NAME_ACCEPTED);
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].text, u"Пожалуйста, введите имя.");
    EXPECT_EQ(m_dialog.GetName(), u"Маша");
}

TEST_F(NameDialogWindowTest, AnOwnerThatIsGoneGivesNoDialog)
{
    // Created and destroyed at once, to get a handle that names no window any more. No timer runs
    // in this test, as no dialog is expected to need driving.
    HWND gone = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(gone);

    EXPECT_EQ(m_dialog.ShowModal(gone), NAME_DIALOG_NOT_CREATED);
    EXPECT_TRUE(m_boxes.boxes.empty());
}
