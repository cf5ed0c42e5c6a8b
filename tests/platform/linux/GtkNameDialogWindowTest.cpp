/*
 * Runs the real name dialog over a game window and plays the user with scripted keys, pastes,
 * clicks and close requests. The dialog blocks its caller, so a timer in its loop looks up which
 * windows are on screen and runs the next step when the dialog, or a warning box over it, is the
 * one expected. Steps copy their findings into the test's locals, and the checks follow once the
 * dialog has returned. The fixture also turns GTK warnings into failures and checks that every
 * script ran to its end with no dialog left behind.
 */
#include "platform/ProgramWindow.hpp"
#include "platform/linux/GtkSession.hpp"
#include "support/linux/GtkWindows.hpp"
#include "support/linux/XInput.hpp"
#include "platform/GameWindowInput.hpp"
#include "platform/MessageBoxes.hpp"
#include "platform/NameDialog.hpp"
#include "records/EnterNameDlg.hpp"

#include <SFML/System/Clock.hpp>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
const char16_t SCORE_TEXT[] = u"Поздравляем! Ваш счёт: 97";
const char PROMPT[] = "Пожалуйста, введите Ваше имя для занесения в таблицу рекордов:";
const char ALL_LETTERS[] = "abcdefghijklmnopqrstuvwxyz";
const char CLEF[] = "\U0001D11E"; // outside the Basic Multilingual Plane: two UTF-16 units

// The name dialog and the box over it, when they are on screen.
struct Shown
{
    // Either may be null. The pointers are borrowed from GTK and looked up afresh on every tick,
    // so a step should not keep them past its call.
    GtkWidget* dialog;
    GtkWidget* box;
};

// One thing the player does: it waits until the dialog is up alone, or until a box is up over it,
// and until it is ready.
struct Step
{
    // Has to match the presence of a box exactly: a dialog step also waits for an open box to go.
    bool onBox;
    std::function<void(const Shown&)> act;
    // Steps built without a condition keep this default and run as soon as their window is up.
    std::function<bool(const Shown&)> ready = [](const Shown&) { return true; };
};

Step OnDialog(std::function<void(const Shown&)> act)
{
    return {false, std::move(act)};
}

Step OnDialogWhen(std::function<bool(const Shown&)> ready, std::function<void(const Shown&)> act)
{
    return {false, std::move(act), std::move(ready)};
}

Step OnBox(std::function<void(const Shown&)> act)
{
    return {true, std::move(act)};
}

// Runs the steps one a tenth of a second, each once its window is up, the dialog's own loop turning
// in between; the last step should end the dialog. What is still up three seconds after a step is
// closed here, so a failing test ends.
class CDialogScript
{
public:
    explicit CDialogScript(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        m_source = g_timeout_add(100, &CDialogScript::OnTimer, this);
    }
    ~CDialogScript() { g_source_remove(m_source); }

    std::size_t StepsRun() const { return m_next; }
    bool HadToClose() const { return m_hadToClose; }
    bool SawABox() const { return m_sawABox; }

    // Public and static because the fixture uses it too, after the script's dialog has ended.
    static Shown OnScreen()
    {
        Shown shown{nullptr, nullptr};
        GList* windows = gtk_window_list_toplevels();
        for (GList* item = windows; item != nullptr; item = item->next)
        {
            GtkWidget* window = GTK_WIDGET(item->data);
            // A message box is a GtkDialog as well, so both kinds pass here and the narrower type
            // then decides which field is filled.
            if (!GTK_IS_DIALOG(window) || !gtk_widget_get_mapped(window))
                continue;
            (GTK_IS_MESSAGE_DIALOG(window) ? shown.box : shown.dialog) = window;
        }
        g_list_free(windows);
        return shown;
    }

private:
    static gboolean OnTimer(gpointer script)
    {
        CDialogScript* self = static_cast<CDialogScript*>(script);
        const Shown shown = OnScreen();
        // Noted on every tick, whether or not a step is due, so an unexpected box is remembered
        // even if no step asks for one.
        self->m_sawABox = self->m_sawABox || shown.box != nullptr;
        // Time spent before the dialog appears does not count as idle.
        if (shown.dialog == nullptr)
            return G_SOURCE_CONTINUE;
        // Null once the steps are used up; from then on each tick with the dialog up counts
        // towards closing it.
        const Step* next = self->m_next < self->m_steps.size() ? &self->m_steps[self->m_next] : nullptr;
        if (next != nullptr && next->onBox == (shown.box != nullptr) && next->ready(shown))
        {
            // Each step gets its own three seconds, 30 ticks of 100 ms, including the time it
            // spends waiting to be ready.
            self->m_ticksIdle = 0;
            self->m_steps[self->m_next++].act(shown);
        }
        else if (++self->m_ticksIdle == 30)
        {
            self->m_hadToClose = true;
            // The box stands over the dialog, so it is answered first and the dialog after it.
            if (shown.box != nullptr)
                gtk_dialog_response(GTK_DIALOG(shown.box), GTK_RESPONSE_NONE);
            gtk_dialog_response(GTK_DIALOG(shown.dialog), GTK_RESPONSE_DELETE_EVENT);
        }
        return G_SOURCE_CONTINUE;
    }

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    int m_ticksIdle = 0;
    bool m_hadToClose = false;
    bool m_sawABox = false;
    guint m_source = 0;
};

// Types small Latin letters and spaces, whose keysyms are their ASCII codes.
void Type(GtkWidget* window, const std::string& text)
{
    for (const char character : text)
        PressKey(window, static_cast<KeySym>(character));
}

// Puts the text on the clipboard and pastes it into the window with Ctrl+V.
void Paste(GtkWidget* window, const std::string& text)
{
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), text.c_str(), -1);
    // The text has to be on the clipboard before the keys ask for it.
    PressKey(window, XK_v, XK_Control_L);
}

// Clicks the widget's centre with the real pointer.
void Click(GtkWidget* widget)
{
    GtkWidget* window = gtk_widget_get_toplevel(widget);
    int x = 0;
    int y = 0;
    // The toplevel's origin is in screen coordinates and the widget's centre is relative to the
    // toplevel; their sum is where the pointer must go.
    gdk_window_get_origin(gtk_widget_get_window(window), &x, &y);
    int inX = 0;
    int inY = 0;
    gtk_widget_translate_coordinates(widget, window, gtk_widget_get_allocated_width(widget) / 2,
                                     gtk_widget_get_allocated_height(widget) / 2, &inX, &inY);
    Display* display = GtkXDisplay();
    // The button events carry no position of their own: they land wherever the pointer is, so the
    // motion goes first.
    XTestFakeMotionEvent(display, DefaultScreen(display), x + inX, y + inY, CurrentTime);
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    // Sends the requests at once instead of leaving them in Xlib's buffer.
    XFlush(display);
}

// The control with the id, as the dialog names its widgets.
GtkWidget* Control(GtkWidget* dialog, int id)
{
    // A widget's name is its id in decimal, so the number is turned into text to compare.
    const std::string name = std::to_string(id);
    return FindWidget(dialog, [&](GtkWidget* widget) { return name == gtk_widget_get_name(widget); });
}

std::string FieldText(GtkWidget* dialog)
{
    return gtk_entry_get_text(GTK_ENTRY(Control(dialog, IDC_NAME_EDIT)));
}

std::u16string FromUtf8(const std::string& text)
{
    // The result ends with a zero unit, which is where the string constructor stops. Invalid UTF-8
    // gives null and so an empty string.
    gunichar2* converted = g_utf8_to_utf16(text.c_str(), -1, nullptr, nullptr, nullptr);
    const std::u16string result = converted ? reinterpret_cast<const char16_t*>(converted) : u"";
    g_free(converted);
    return result;
}

// The window that has the X server's keyboard focus.
::Window KeyboardFocus()
{
    ::Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(GtkXDisplay(), &focus, &revertTo);
    // This is the server's view of the focus; which widget has it inside a GTK window is a
    // separate question.
    return focus;
}

class GtkNameDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A GTK warning or critical (a widget used after it was destroyed, say) fails the test.
        g_log_set_default_handler(&GtkNameDialogTest::OnLog, nullptr);
        // GTK starts with the log handler already in place, so warnings from its start-up fail the
        // test too.
        ASSERT_TRUE(StartGtk());
        // Where the program puts its game window: on the screen, whatever the screen's size.
        OpenProgramWindow(window, sf::VideoMode(900, 800), "owner", sf::Style::Titlebar);
        window.clear(sf::Color(30, 120, 200));
        ShowDrawnWindow(window);
        window.display();
        WaitUntilViewable(window.getSystemHandle());
    }

    void TearDown() override
    {
        // The handler is global to the process, so it is put back for the tests that follow.
        g_log_set_default_handler(&g_log_default_handler, nullptr);
    }

    static void OnLog(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer)
    {
        // The level can carry further flag bits, so it is masked rather than compared. The failure
        // is recorded and the test goes on, which lets the dialog still be closed.
        if ((level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) != 0)
            ADD_FAILURE() << (domain ? domain : "") << ": " << message;
    }

    // Runs the dialog over the game window through the steps and answers its result.
    int Run(std::vector<Step> steps)
    {
        const std::size_t stepCount = steps.size();
        // The timer has to be running before ShowModal, which does not return until the dialog
        // ends.
        CDialogScript script(std::move(steps));
        // Set on every run because several tests replace the dialog with a new one between runs.
        dialog.m_scoreText = SCORE_TEXT;
        const int result = dialog.ShowModal(window.getSystemHandle());
        EXPECT_EQ(script.StepsRun(), stepCount);
        EXPECT_FALSE(script.HadToClose());
        // Copied out because the script is gone when this method returns.
        sawABox = script.SawABox();
        const Shown left = CDialogScript::OnScreen();
        EXPECT_EQ(left.dialog, nullptr) << "the dialog is still on screen after its run";
        return result;
    }

    bool sawABox = false;
    // Opened in SetUp, not here. The members below refer to it or to each other, so their order
    // matters: the dialog comes last because it is built from the runner and the boxes.
    sf::RenderWindow window;
    CGameWindowInput gameWindow{window};
    CSystemMessageBoxes boxes{&gameWindow};
    CSystemNameDialog runner{&gameWindow};
    CEnterNameDlg dialog{runner, boxes};
};

TEST_F(GtkNameDialogTest, TheDialogIsTitledTransientForTheGameCentredOnItAndShowsItsTexts)
{
    std::string title, score, ok;
    gboolean modal = FALSE, okIsDefault = FALSE, fieldTakesEnter = FALSE;
    bool fieldHasFocus = false;
    float fieldAlignment = 0;
    GtkWidget* prompt = nullptr;
    sf::WindowHandle transientFor = 0;
    GdkRectangle shown{};
    // Everything is copied out while the dialog exists, except the prompt's pointer, which is
    // afterwards only compared with null and must not be used.
    const auto look = [&](const Shown& on) {
        title = gtk_window_get_title(GTK_WINDOW(on.dialog));
        modal = gtk_window_get_modal(GTK_WINDOW(on.dialog));
        transientFor = TransientFor(on.dialog);
        GdkWindow* gdkWindow = gtk_widget_get_window(on.dialog);
        gdk_window_get_origin(gdkWindow, &shown.x, &shown.y);
        shown.width = gdk_window_get_width(gdkWindow);
        shown.height = gdk_window_get_height(gdkWindow);

        score = gtk_label_get_text(GTK_LABEL(Control(on.dialog, IDC_SCORE_TEXT)));
        // Found by its text, not by an id, so finding it at all is the check.
        prompt = FindWidget(on.dialog, [](GtkWidget* widget) {
            return GTK_IS_LABEL(widget) && gtk_label_get_text(GTK_LABEL(widget)) == std::string(PROMPT);
        });
        GtkWidget* field = Control(on.dialog, IDC_NAME_EDIT);
        fieldAlignment = gtk_entry_get_alignment(GTK_ENTRY(field));
        // Asks for the focus widget within the dialog, which does not depend on when the window
        // manager gives the dialog the keyboard.
        fieldHasFocus = gtk_window_get_focus(GTK_WINDOW(on.dialog)) == field;
        fieldTakesEnter = gtk_entry_get_activates_default(GTK_ENTRY(field));
        GtkWidget* okButton = gtk_dialog_get_widget_for_response(GTK_DIALOG(on.dialog), GTK_RESPONSE_OK);
        ok = okButton ? gtk_button_get_label(GTK_BUTTON(okButton)) : "";
        okIsDefault = okButton && gtk_widget_has_default(okButton);
    };
    const int result = Run({OnDialog(look), OnDialog([](const Shown& on) { PressKey(on.dialog, XK_Escape); })});

    EXPECT_EQ(result, NAME_DISMISSED);
    EXPECT_EQ(title, "Сохранение рекорда");
    EXPECT_TRUE(modal);
    EXPECT_EQ(transientFor, window.getSystemHandle());
    const sf::Vector2i owner = ScreenOrigin(window.getSystemHandle());
    // The game window is 900 × 800, so its centre lies 450 and 400 from its origin; one pixel is
    // allowed for halving odd sizes.
    EXPECT_NEAR(shown.x + shown.width / 2, owner.x + 450, 1);
    EXPECT_NEAR(shown.y + shown.height / 2, owner.y + 400, 1);

    EXPECT_EQ(score, "Поздравляем! Ваш счёт: 97");
    EXPECT_NE(prompt, nullptr);
    // 0 is left and 1 is right, so 0.5 centres the text.
    EXPECT_EQ(fieldAlignment, 0.5f);
    EXPECT_TRUE(fieldHasFocus);
    EXPECT_TRUE(fieldTakesEnter);
    EXPECT_EQ(ok, "OK");
    EXPECT_TRUE(okIsDefault);
}

TEST_F(GtkNameDialogTest, TheGameTheDialogAndItsWarningAreOfOneWindowClassAndShowTheProgramsIcon)
{
    std::vector<std::string> classes = {WindowClassOf(window.getSystemHandle())};
    std::vector<std::vector<sf::Vector2u>> iconSizes = {
        SizesOf(DesktopIconOf(GtkXDisplay(), window.getSystemHandle()))};
    const auto note = [&](GtkWidget* shown) {
        classes.push_back(WindowClassOf(XidOf(shown)));
        iconSizes.push_back(SizesOf(DesktopIconOf(GtkXDisplay(), XidOf(shown))));
    };
    // Enter on the empty field brings up the warning, which gives a box to look at. Each window is
    // noted before the key that closes or covers it.
    Run({OnDialog([&](const Shown& on) {
             note(on.dialog);
             PressKey(on.dialog, XK_Return);
         }),
         OnBox([&](const Shown& on) {
             note(on.box);
             PressKey(on.box, XK_Return);
         }),
         OnDialog([](const Shown& on) { PressKey(on.dialog, XK_Escape); })});

    // Three equal entries, for the game, the dialog and the warning; a missed or repeated window
    // would change the count.
    EXPECT_EQ(classes, std::vector<std::string>(3, "kutermik/Kutermik"));
    EXPECT_EQ(iconSizes, std::vector<std::vector<sf::Vector2u>>(3, PROGRAM_ICON_SIZES));
}

TEST_F(GtkNameDialogTest, ARefusedNameWarnsInABoxOwnedByTheDialogWhichStaysOpenWithItsTextAndFocus)
{
    struct Warning
    {
        std::string text;
        std::string caption;
        std::string icon;
        sf::WindowHandle owner;
    };
    std::vector<Warning> warnings;
    std::vector<std::string> fieldAfterTheBox;
    std::vector<bool> keyboardBackAfterTheBox;
    sf::WindowHandle dialogWindow = 0;
    sf::Clock sinceTheBox;
    // The box is read before Enter closes it, and the clock starts only after the key, so it
    // measures the wait for the focus to return.
    const auto noteTheBox = [&](const Shown& on) {
        dialogWindow = XidOf(on.dialog);
        warnings.push_back({BoxText(on.box), gtk_window_get_title(GTK_WINDOW(on.box)), IconOf(on.box),
                            TransientFor(on.box)});
        PressKey(on.box, XK_Return);
        sinceTheBox.restart();
    };
    const auto keyboardIsBack = [](const Shown& on) {
        // Both are needed: the server's focus on the dialog's window, and GTK's focus on the field
        // inside it.
        return KeyboardFocus() == XidOf(on.dialog) && gtk_widget_has_focus(Control(on.dialog, IDC_NAME_EDIT));
    };
    // The window manager hands the focus back a moment after the box goes, later on a busy machine: the
    // note waits for it to settle, up to two seconds.
    const auto focusSettled = [&](const Shown& on) {
        // After two seconds the step runs anyway and notes that the focus is not back. That stays
        // below the script's three seconds, so the test fails on that note with the dialog still
        // open for the remaining steps.
        return keyboardIsBack(on) || sinceTheBox.getElapsedTime() > sf::seconds(2);
    };
    const auto noteTheField = [&](const Shown& on) {
        fieldAfterTheBox.push_back(FieldText(on.dialog));
        keyboardBackAfterTheBox.push_back(keyboardIsBack(on));
    };

    // The run goes through both refusals: the empty field, then three spaces, each followed by
    // Enter, its warning and a look at the field. The last step adds a letter, which makes the
    // name acceptable and ends the dialog.
    const int result = Run({OnDialog([](const Shown& on) { PressKey(on.dialog, XK_Return); }),
                            OnBox(noteTheBox),
                            OnDialogWhen(focusSettled, noteTheField),
                            OnDialog([](const Shown& on) { Type(on.dialog, "   "); }),
                            OnDialog([](const Shown& on) { PressKey(on.dialog, XK_Return); }),
                            OnBox(noteTheBox),
                            OnDialogWhen(focusSettled, noteTheField),
                            // Typing goes on in the field where it was.
                            OnDialog([](const Shown& on) {
                                Type(on.dialog, "q");
                                PressKey(on.dialog, XK_Return);
                            })});

    EXPECT_EQ(result, NAME_ACCEPTED);
    // The spaces are still in front of the letter, so typing went on at the end of the text. Had
    // the dialog selected the text when it got the focus back, the letter would have replaced it.
    EXPECT_EQ(dialog.GetName(), u"   q");
    // Stops the test on any other count, because the loop below indexes two messages by the
    // warning's number.
    ASSERT_EQ(warnings.size(), 2u);
    const char* messages[] = {"Пожалуйста, введите имя.", "Пожалуйста, введите нормальное имя."};
    for (std::size_t i = 0; i < warnings.size(); ++i)
    {
        EXPECT_EQ(warnings[i].text, messages[i]);
        EXPECT_EQ(warnings[i].caption, "Ввод имени");
        EXPECT_EQ(warnings[i].icon, "dialog-warning");
        EXPECT_EQ(warnings[i].owner, dialogWindow);
    }
    // The refused text is left in the field both times, empty first and then the three spaces.
    EXPECT_EQ(fieldAfterTheBox, (std::vector<std::string>{"", "   "}));
    EXPECT_EQ(keyboardBackAfterTheBox, (std::vector<bool>{true, true}));
}

TEST_F(GtkNameDialogTest, TheFieldTakesNoMoreThanSeventeenUtf16UnitsTypedOrPasted)
{
    const std::string letters(ALL_LETTERS);
    std::string clefs;
    // Nine of them are 18 units, one more than the field takes.
    for (int i = 0; i < 9; ++i)
        clefs += CLEF;
    // The limit counts UTF-16 units and never splits a character: 16 letters and a clef would be
    // 18 units, so the clef is left out whole, while 15 letters and a clef make exactly 17. Of
    // nine clefs, eight fit with 16 units. The substr calls count bytes, hence the clef's byte
    // length in the last row.
    const struct
    {
        const char* what;
        std::string typed;
        std::string pasted;
        std::string name;
    } cases[] = {
        {"an 18th letter typed", letters.substr(0, 18), "", letters.substr(0, 17)},
        {"18 Cyrillic letters pasted", "", "АБВГДЕЁЖЗИЙКЛМНОПР", "АБВГДЕЁЖЗИЙКЛМНОП"},
        {"a letter pasted into a full field", letters.substr(0, 17), "z", letters.substr(0, 17)},
        {"a two-unit character pasted with one unit left", letters.substr(0, 16), CLEF, letters.substr(0, 16)},
        {"a two-unit character pasted with two units left", letters.substr(0, 15), CLEF,
         letters.substr(0, 15) + CLEF},
        {"nine two-unit characters pasted", "", clefs, clefs.substr(0, 8 * std::string(CLEF).size())},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new dialog for each case, so that no name is carried over from the one before.
        dialog = CEnterNameDlg(runner, boxes);
        // OK waits until the typing and the paste have reached the field, however busy the machine.
        const auto arrived = [&](const Shown& on) {
            // Counts characters, not units or bytes. With "at least", a field that took too much
            // still goes on to Enter and fails on its name instead of waiting for the script to
            // give up.
            return g_utf8_strlen(FieldText(on.dialog).c_str(), -1) >= g_utf8_strlen(c.name.c_str(), -1);
        };
        const int result = Run({OnDialog([&](const Shown& on) {
                                    Type(on.dialog, c.typed);
                                    if (!c.pasted.empty())
                                        Paste(on.dialog, c.pasted);
                                }),
                                OnDialogWhen(arrived, [](const Shown& on) { PressKey(on.dialog, XK_Return); })});
        EXPECT_EQ(result, NAME_ACCEPTED);
        EXPECT_EQ(dialog.GetName(), FromUtf8(c.name));
    }
}

// At 100 % the field shows the whole of the longest name of the widest letters, none scrolled out of sight.
TEST_F(GtkNameDialogTest, TheFieldShowsAllSeventeenOfTheWidestLetters)
{
    // A wide letter in one font need not be the widest in another, so several are tried.
    for (const char* letter : {"Ш", "Ж", "W"})
    {
        SCOPED_TRACE(letter);
        std::string name;
        for (int i = 0; i < 17; ++i)
            name += letter;
        int textWidth = 0;
        int roomWidth = 0;
        dialog = CEnterNameDlg(runner, boxes);
        Run({OnDialog([&](const Shown& on) {
                 GtkWidget* field = Control(on.dialog, IDC_NAME_EDIT);
                 // Set directly rather than typed, because these letters are outside what Type can
                 // send.
                 gtk_entry_set_text(GTK_ENTRY(field), name.c_str());
                 pango_layout_get_pixel_size(gtk_entry_get_layout(GTK_ENTRY(field)), &textWidth, nullptr);
                 GdkRectangle room = {};
                 gtk_entry_get_text_area(GTK_ENTRY(field), &room);
                 roomWidth = room.width;
             }),
             OnDialog([](const Shown& on) { PressKey(on.dialog, XK_Escape); })});
        // A layout without text would be 0 wide and pass the next check for nothing.
        EXPECT_GT(textWidth, 0);
        // Two pixels are kept spare: a name 200 px wide needs a field with room for at least 202.
        EXPECT_LE(textWidth + 2, roomWidth) << "the name is " << textWidth << " px wide in a field of " << roomWidth;
    }
}

TEST_F(GtkNameDialogTest, TheFieldDropsControlAndInvisibleCharactersPastedIntoIt)
{
    const std::string letters(ALL_LETTERS);
    // The literal in the first row is split after its hex escapes because such an escape takes
    // every hex digit that follows, and the letters e and f are hex digits. In the third row 15
    // letters and two more make 17; if the four dropped characters counted, there would be no room
    // left for either.
    const struct
    {
        const char* what;
        std::string typed;
        std::string pasted;
        std::string name;
    } cases[] = {
        {"controls among letters", "", "ab\tc\nd\x01" "e\x7f" "f\u0085g", "abcdefg"},
        {"direction marks and zero-width characters", "ab", "\u200e\u202ec\u2066d\u200b\u2060\ufeff", "abcd"},
        {"dropped characters take no room under the limit", letters.substr(0, 15), "\u200e\t\t\x01yz",
         letters.substr(0, 15) + "yz"},
        {"a paste of nothing else", "ab", "\u200f\u200d\r\n", "ab"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        dialog = CEnterNameDlg(runner, boxes);
        // Enter waits for the exact text. If an unwanted character stays in the field this never
        // becomes true, and the script closes the dialog after its three seconds.
        const auto arrived = [&](const Shown& on) { return FieldText(on.dialog) == c.name; };
        const int result = Run({OnDialog([&](const Shown& on) {
                                    Type(on.dialog, c.typed);
                                    Paste(on.dialog, c.pasted);
                                }),
                                OnDialogWhen(arrived, [](const Shown& on) { PressKey(on.dialog, XK_Return); })});
        EXPECT_EQ(result, NAME_ACCEPTED);
        EXPECT_EQ(dialog.GetName(), FromUtf8(c.name));
    }
}

// Enter goes through the keyboard and OK through a real pointer click; both must end in the same
// result.
TEST_F(GtkNameDialogTest, EnterOrOkAcceptsAValidNameAndGetNameGivesItNormalised)
{
    const struct
    {
        const char* what;
        std::function<void(const Shown&)> accept;
    } cases[] = {
        {"Enter", [](const Shown& on) { PressKey(on.dialog, XK_Return); }},
        {"the OK button",
         [](const Shown& on) { Click(gtk_dialog_get_widget_for_response(GTK_DIALOG(on.dialog), GTK_RESPONSE_OK)); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        dialog = CEnterNameDlg(runner, boxes);
        const int result = Run({OnDialog([](const Shown& on) { Type(on.dialog, "q"); }), OnDialog(c.accept)});
        EXPECT_EQ(result, NAME_ACCEPTED);
        // GetName is not always the field's bare text: the single letter q comes back with a
        // prefix.
        EXPECT_EQ(dialog.GetName(), u"Игрок_q");
        // An accepted name must not bring up a box on the way.
        EXPECT_FALSE(sawABox);
    }
}

TEST_F(GtkNameDialogTest, EscOrTheCloseBoxDismissesWithTwoAndNoBoxWhateverTheField)
{
    const auto esc = [](const Shown& on) { PressKey(on.dialog, XK_Escape); };
    // Sent to the dialog's own X window, as a window manager does when its close button is
    // pressed.
    const auto closeBox = [](const Shown& on) { SendCloseRequest(XidOf(on.dialog)); };
    const struct
    {
        const char* field;
        std::function<void(const Shown&)> dismiss;
    } cases[] = {
        {"", esc}, {"$$$", esc}, {"Маша", esc}, {"", closeBox}, {"   ", closeBox}, {"Маша", closeBox},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.field);
        dialog = CEnterNameDlg(runner, boxes);
        const int result = Run({OnDialog([&](const Shown& on) {
                                    // Set directly, since Type can send neither the Cyrillic
                                    // letters nor the dollar signs.
                                    gtk_entry_set_text(GTK_ENTRY(Control(on.dialog, IDC_NAME_EDIT)), c.field);
                                }),
                                OnDialog(c.dismiss)});
        EXPECT_EQ(result, NAME_DISMISSED);
        EXPECT_FALSE(sawABox);
        // Holds even for a field with a proper name in it: dismissing the dialog does not hand
        // over what was typed.
        EXPECT_EQ(dialog.GetName(), u"");
    }
}

TEST_F(GtkNameDialogTest, InputToTheGameWindowDuringTheDialogIsDroppedButACloseRequestIsKept)
{
    const sf::WindowHandle game = window.getSystemHandle();
    // The first step sends a full click, a key and a close request. The second presses again and
    // ends the dialog before the release, which leaves that release to arrive afterwards.
    Run({OnDialog([game](const Shown&) {
             SendButton(game, ButtonPress);
             SendButton(game, ButtonRelease);
             SendKeyPress(game);
             SendCloseRequest(game);
         }),
         OnDialog([game](const Shown& on) {
             SendButton(game, ButtonPress);
             PressKey(on.dialog, XK_Escape);
         })});

    // The press made while the dialog was up is gone, so its release after the dialog must not act.
    SendButton(game, ButtonRelease);
    // Of everything sent, the close request alone may come out: neither the click nor the key, nor
    // the late release.
    EXPECT_EQ(InputReachingTheGame(gameWindow), std::vector<sf::Event::EventType>{sf::Event::Closed});
}

TEST_F(GtkNameDialogTest, AGameWindowPartlyOffTheScreenKeepsTheDialogOnIt)
{
    int screenWidth = 0;
    GdkRectangle area{};
    gdk_monitor_get_workarea(gdk_display_get_primary_monitor(gdk_display_get_default()), &area);
    // The right edge of the work area, counted from the left of the whole screen, because the area
    // may not begin at 0.
    screenWidth = area.x + area.width;
    // Leaves 300 of the window's 900 pixels on the screen. Its centre then lies 150 past the right
    // edge, so a dialog simply centred on it would be partly or wholly out of sight.
    window.setPosition({screenWidth - 300, 100});
    // The window manager carries out the move in its own time, and the dialog is placed by where
    // the game window is when it opens.
    WaitUntil([&] { return ScreenOrigin(window.getSystemHandle()).x == screenWidth - 300; });

    int right = 0;
    Run({OnDialog([&](const Shown& on) {
        int x = 0;
        int y = 0;
        gdk_window_get_origin(gtk_widget_get_window(on.dialog), &x, &y);
        right = x + gdk_window_get_width(gtk_widget_get_window(on.dialog));
        PressKey(on.dialog, XK_Escape);
    })});

    // The dialog is moved back only as far as needed: its right side meets the edge exactly.
    EXPECT_EQ(right, screenWidth);
}
}
