/*
 * Shows real GTK message boxes over a small game window and checks their look, their answers and
 * what they do to the window's input and picture. Showing a box blocks the test until it is
 * answered, so each test hands over a list of steps that a timer runs from inside the box's own
 * loop. Steps copy what they see into locals of the test, which are checked once the box is gone.
 * The fixture first puts one colour on the screen and another into the undisplayed drawing, so
 * that the two can be told apart later.
 */
#include "platform/linux/GtkSession.hpp"
#include "support/linux/GtkWindows.hpp"
#include "support/linux/XInput.hpp"
#include "platform/GameWindowInput.hpp"
#include "platform/MessageBoxes.hpp"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
const sf::Color SHOWN_FRAME(30, 120, 200); // what the game window shows when the box comes up
const sf::Color UNSHOWN_DRAWING(20, 200, 40); // drawn into the back buffer but never displayed

// Runs each step once the box is on screen, one every tenth of a second, the box's own loop
// turning in between; the last step should close the box. A box still up three seconds later is
// closed here, so a failing test ends.
class CBoxScript
{
public:
    using Step = std::function<void(GtkWidget* box)>;

    // Must be built before the box is shown, since nothing in the test runs while the box blocks.
    // The timer keeps a bare pointer to this object, so the script has to stay where it is until
    // the destructor removes the timer.
    explicit CBoxScript(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        m_source = g_timeout_add(100, &CBoxScript::OnTimer, this);
    }
    // The callback answers G_SOURCE_CONTINUE on every path, so the source still exists when it is
    // removed here.
    ~CBoxScript() { g_source_remove(m_source); }

    std::size_t StepsRun() const { return m_next; }
    bool HadToCloseTheBox() const { return m_hadToClose; }

private:
    static gboolean OnTimer(gpointer script)
    {
        CBoxScript* self = static_cast<CBoxScript*>(script);
        GtkWidget* box = ShownBox();
        // With no box on screen neither branch runs, so the time before a box appears costs
        // nothing. A box that is up but not yet painted falls to the second branch and uses up
        // ticks.
        if (box != nullptr && HasPainted(box) && self->m_next < self->m_steps.size())
        {
            // The index moves on before the step is called, so a step counts as run from its
            // start.
            self->m_steps[self->m_next++](box);
        }
        else if (box != nullptr && ++self->m_ticksLeftOver == 30)
        {
            // 30 ticks of 100 ms make the three seconds. Testing for equality makes this happen
            // once per script, and the flag lets the test fail even if the answer happens to
            // match.
            self->m_hadToClose = true;
            gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_NONE);
        }
        return G_SOURCE_CONTINUE;
    }

    static GtkWidget* ShownBox()
    {
        GList* windows = gtk_window_list_toplevels();
        GtkWidget* shown = nullptr;
        for (GList* item = windows; item != nullptr; item = item->next)
        {
            GtkWidget* window = GTK_WIDGET(item->data);
            // The game window is not a GTK toplevel, and hidden or other GTK windows are passed
            // over. If several message boxes were mapped, the last in the list would be taken.
            if (GTK_IS_MESSAGE_DIALOG(window) && gtk_widget_get_mapped(window))
                shown = window;
        }
        // Frees the list alone; the widgets in it still belong to GTK.
        g_list_free(windows);
        return shown;
    }

    // On a busy machine a mapped box may not be drawn yet, and a step reading the screen would miss
    // it: steps wait for a paint that is asked for once the box is seen, so it is certain to come.
    static bool HasPainted(GtkWidget* box)
    {
        // Both marks are kept on the box itself, so a second box starts without them. The stored
        // value only has to be non-null. The first tick that sees a box asks for the paint and a
        // later one finds it done, so a step never runs on the first sighting.
        if (g_object_get_data(G_OBJECT(box), "painted") != nullptr)
            return true;
        if (g_object_get_data(G_OBJECT(box), "watched") == nullptr)
        {
            g_object_set_data(G_OBJECT(box), "watched", box);
            // Connected after the default handler, so the mark is set behind the box's own
            // drawing.
            g_signal_connect_after(box, "draw", G_CALLBACK(&CBoxScript::OnDrawn), nullptr);
            gtk_widget_queue_draw(box);
        }
        return false;
    }

    static gboolean OnDrawn(GtkWidget* box, cairo_t*, gpointer)
    {
        g_object_set_data(G_OBJECT(box), "painted", box);
        // FALSE lets the draw signal go on to other handlers.
        return FALSE;
    }

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    // Ticks on which a box was up but no step ran. A step does not reset it, so the waits of one
    // script add up.
    int m_ticksLeftOver = 0;
    bool m_hadToClose = false;
    guint m_source = 0;
};

std::string Utf8(const std::u16string& text)
{
    // The length is passed, so the text needs no terminator here. Malformed UTF-16 gives null,
    // which becomes an empty string.
    gchar* converted = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text.data()),
                                       static_cast<glong>(text.size()), nullptr, nullptr, nullptr);
    std::string result = converted ? converted : "";
    g_free(converted);
    return result;
}

std::string ButtonLabel(GtkWidget* box, int response)
{
    GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(box), response);
    // A box without such a button gives an empty label, which is how the absence of Cancel is
    // checked.
    return button ? gtk_button_get_label(GTK_BUTTON(button)) : "";
}

// The colour on the screen at a point of a window, whatever window shows it.
sf::Color ShownColour(sf::WindowHandle handle, int x, int y)
{
    // The root window is read at the point's screen position, so a box lying over the game window
    // is seen too. Reading the game window alone would not tell what the player sees.
    const sf::Vector2i origin = ScreenOrigin(handle);
    GdkPixbuf* pixel = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), origin.x + x, origin.y + y, 1, 1);
    if (pixel == nullptr)
        return sf::Color::Transparent;
    // The bytes belong to the pixbuf, so the colour is copied out before the reference is dropped.
    const guint8* rgb = gdk_pixbuf_read_pixels(pixel);
    const sf::Color colour(rgb[0], rgb[1], rgb[2]);
    g_object_unref(pixel);
    return colour;
}

class GtkMessageBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGtk());
        WaitUntilViewable(window.getSystemHandle());
        window.clear(SHOWN_FRAME);
        window.display();
        // Displaying returns before the screen is sure to show the frame, and the tests compare
        // the screen with this colour.
        WaitUntil([this] { return ShownColour(window.getSystemHandle(), 200, 150) == SHOWN_FRAME; });
        // What the back buffer holds after display is undefined: make it differ from what is shown.
        window.clear(UNSHOWN_DRAWING);
    }

    bool Show(BoxKind kind, std::vector<CBoxScript::Step> steps, const std::u16string& text = u"Текст")
    {
        // Taken before the steps are moved into the script, which leaves the vector's size
        // unspecified.
        const std::size_t stepCount = steps.size();
        CBoxScript script(std::move(steps));
        // Blocks until the box is answered; the script's timer fires during this call. The two
        // checks after it catch a box that closed before its last step and one that had to be
        // closed by the script.
        const bool ok = boxes.Show(window.getSystemHandle(), text, u"Заголовок", kind);
        EXPECT_EQ(script.StepsRun(), stepCount);
        EXPECT_FALSE(script.HadToCloseTheBox());
        return ok;
    }

    sf::RenderWindow window{sf::VideoMode(400, 300), "owner", sf::Style::Titlebar};
    // Declared after the window and before the boxes because each holds on to the one above;
    // destruction then runs in the reverse order.
    CGameWindowInput gameWindow{window};
    CSystemMessageBoxes boxes{&gameWindow};
};

TEST_F(GtkMessageBoxTest, EachKindShowsTheCaptionTheTextItsIconAndItsButtons)
{
    // Plain is expected to have no icon, which reads as an empty name. Question alone has a Cancel
    // button.
    const struct
    {
        BoxKind kind;
        const char* icon;
        bool hasCancel;
    } kinds[] = {
        {BoxKind::Error, "dialog-error", false},      {BoxKind::Warning, "dialog-warning", false},
        {BoxKind::Information, "dialog-information", false}, {BoxKind::Plain, "", false},
        {BoxKind::Question, "dialog-question", true},
    };
    // The leading space and the line break would show any trimming or reflowing of the text.
    const std::u16string text = u" Первая строка.\nВторая строка";
    for (const auto& k : kinds)
    {
        SCOPED_TRACE(k.icon);
        std::string title, shownText, icon, ok, cancel;
        gboolean modal = FALSE;
        // The first step copies everything out while the widgets exist; the second closes the box
        // a tick later.
        const bool answer = Show(k.kind,
                                 {[&](GtkWidget* box) {
                                      title = gtk_window_get_title(GTK_WINDOW(box));
                                      shownText = BoxText(box);
                                      icon = IconOf(box);
                                      ok = ButtonLabel(box, GTK_RESPONSE_OK);
                                      cancel = ButtonLabel(box, GTK_RESPONSE_CANCEL);
                                      modal = gtk_window_get_modal(GTK_WINDOW(box));
                                  },
                                  [](GtkWidget* box) { PressKey(box, XK_Return); }},
                                 text);
        EXPECT_TRUE(answer);
        EXPECT_EQ(title, "Заголовок");
        EXPECT_EQ(shownText, Utf8(text));
        EXPECT_EQ(icon, k.icon);
        EXPECT_EQ(ok, "ОК");
        EXPECT_EQ(cancel, k.hasCancel ? "Отмена" : "");
        EXPECT_TRUE(modal);
    }
}

TEST_F(GtkMessageBoxTest, EnterAnswersOkWhileEscAndTheCloseBoxDoNot)
{
    const auto key = [](KeySym key) { return [key](GtkWidget* box) { PressKey(box, key); }; };
    const auto closeBox = [](GtkWidget* box) { gtk_window_close(GTK_WINDOW(box)); };
    const struct
    {
        const char* what;
        BoxKind kind;
        CBoxScript::Step dismiss;
        bool ok;
    } cases[] = {
        {"question, Enter", BoxKind::Question, key(XK_Return), true},
        {"question, Esc", BoxKind::Question, key(XK_Escape), false},
        {"question, close box", BoxKind::Question, closeBox, false},
        {"question, Cancel by keyboard", BoxKind::Question,
         [](GtkWidget* box) {
             // The space bar presses the button that has the focus, so Cancel has to be focused
             // first.
             gtk_widget_grab_focus(gtk_dialog_get_widget_for_response(GTK_DIALOG(box), GTK_RESPONSE_CANCEL));
             PressKey(box, XK_space);
         },
         false},
        {"information, Esc", BoxKind::Information, key(XK_Escape), false},
    };
    // A false answer does not need a Cancel button: Esc gives it on the information box too.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Show(c.kind, {c.dismiss}), c.ok);
    }
}

TEST_F(GtkMessageBoxTest, TheBoxIsTransientForItsOwnerAndCentredOnIt)
{
    sf::WindowHandle transientFor = 0;
    GdkRectangle box{};
    Show(BoxKind::Information, {[&](GtkWidget* shown) {
                                    transientFor = TransientFor(shown);
                                    GdkWindow* window = gtk_widget_get_window(shown);
                                    gdk_window_get_origin(window, &box.x, &box.y);
                                    box.width = gdk_window_get_width(window);
                                    box.height = gdk_window_get_height(window);
                                },
                                [](GtkWidget* shown) { PressKey(shown, XK_Return); }});

    EXPECT_EQ(transientFor, window.getSystemHandle());
    const sf::Vector2i owner = ScreenOrigin(window.getSystemHandle());
    // The owner is 400 × 300, so its centre lies 200 and 150 from its origin. One pixel of slack
    // covers the halving of odd sizes: a box 251 wide has its half taken as 125.
    EXPECT_NEAR(box.x + box.width / 2, owner.x + 200, 1);
    EXPECT_NEAR(box.y + box.height / 2, owner.y + 150, 1);
}

TEST_F(GtkMessageBoxTest, TheBoxIsOfTheProgramsWindowClassAndShowsItsIcon)
{
    std::string windowClass;
    std::vector<sf::Vector2u> iconSizes;
    Show(BoxKind::Error, {[&](GtkWidget* shown) {
                              windowClass = WindowClassOf(XidOf(shown));
                              iconSizes = SizesOf(DesktopIconOf(GtkXDisplay(), XidOf(shown)));
                          },
                          [](GtkWidget* shown) { PressKey(shown, XK_Return); }});

    EXPECT_EQ(windowClass, "kutermik/Kutermik");
    EXPECT_EQ(iconSizes, PROGRAM_ICON_SIZES);
}

TEST_F(GtkMessageBoxTest, InputToTheGameWindowDuringABoxIsDroppedButACloseRequestIsKept)
{
    const sf::WindowHandle game = window.getSystemHandle();
    // A press the game saw before the box came up: its release after the box must not act either.
    SendButton(game, ButtonPress);
    // Also empties the queue, so the press is not counted again among the events read after the
    // box.
    ASSERT_EQ(InputReachingTheGame(gameWindow), std::vector<sf::Event::EventType>{sf::Event::MouseButtonPressed});

    // The second step leaves a press without a release while the box is up, so the release sent
    // afterwards belongs to a press the game must never have seen.
    Show(BoxKind::Information, {[game](GtkWidget*) {
                                    SendButton(game, ButtonPress);
                                    SendButton(game, ButtonRelease);
                                    SendKeyPress(game);
                                    SendCloseRequest(game);
                                },
                                [game](GtkWidget*) { SendButton(game, ButtonPress); },
                                [](GtkWidget* box) { PressKey(box, XK_Return); }});

    // The press made while the box was up is gone, so its release after the box must not act.
    SendButton(game, ButtonRelease);
    EXPECT_EQ(InputReachingTheGame(gameWindow), std::vector<sf::Event::EventType>{sf::Event::Closed});

    // The window's input flows again.
    SendButton(game, ButtonPress);
    // A release comes through again once its own press has reached the game.
    SendButton(game, ButtonRelease);
    EXPECT_EQ(InputReachingTheGame(gameWindow), (std::vector<sf::Event::EventType>{sf::Event::MouseButtonPressed,
                                                                               sf::Event::MouseButtonReleased}));
}

TEST_F(GtkMessageBoxTest, TheGameWindowKeepsShowingItsLastFrameWhileTheBoxIsUp)
{
    const sf::WindowHandle game = window.getSystemHandle();
    sf::Color underTheBox;
    sf::Color whereTheBoxWas;
    // The box is moved off the centre, and the empty step gives the window another tenth of a
    // second to be repainted before the screen is read.
    Show(BoxKind::Information, {[&](GtkWidget*) { underTheBox = ShownColour(game, 200, 150); },
                                [](GtkWidget* box) { gtk_window_move(GTK_WINDOW(box), 0, 0); },
                                [](GtkWidget*) {},
                                [&](GtkWidget*) { whereTheBoxWas = ShownColour(game, 200, 150); },
                                [](GtkWidget* box) { PressKey(box, XK_Return); }});

    EXPECT_NE(underTheBox, SHOWN_FRAME); // the box did cover the window's centre
    // The undisplayed colour here would mean that the back buffer had been put on the screen in
    // place of the last frame.
    EXPECT_EQ(whereTheBoxWas, SHOWN_FRAME);
}

TEST_F(GtkMessageBoxTest, ABoxStraightAfterAnotherShowsTheGameFrameNotTheFirstBox)
{
    const sf::WindowHandle game = window.getSystemHandle();
    // This box covers the centre and closes, and the next opens with no frame drawn by the test in
    // between. A picture of the screen taken too early for the second box would still hold the
    // first one.
    Show(BoxKind::Warning, {[](GtkWidget* box) { PressKey(box, XK_Return); }});

    sf::Color whereTheBoxesWere;
    Show(BoxKind::Information, {[](GtkWidget* box) { gtk_window_move(GTK_WINDOW(box), 0, 0); },
                                [](GtkWidget*) {},
                                [&](GtkWidget*) { whereTheBoxesWere = ShownColour(game, 200, 150); },
                                [](GtkWidget* box) { PressKey(box, XK_Return); }});

    EXPECT_EQ(whereTheBoxesWere, SHOWN_FRAME);
}
}
