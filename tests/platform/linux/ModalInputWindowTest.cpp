#include "platform/GameWindowInput.hpp"
#include "platform/linux/GtkSession.hpp"
#include "platform/linux/ModalInput.hpp"
#include "support/linux/GtkWindows.hpp"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

namespace
{
// Under a box the game window is painted again tick after tick. A repaint that takes longer than a tick (a large
// window, a slow machine) must not make the next tick due at once: GTK's loop would then turn nothing but the
// game window's repaints, the box would never be drawn, and the flush after it would never end. Here every
// repaint takes longer than the one-millisecond tick, and GTK's loop still runs dry.
TEST(ModalInputTest, ARepaintSlowerThanItsTickLeavesGtksLoopTimeToRunDry)
{
    ASSERT_TRUE(StartGtk());
    sf::RenderWindow window(sf::VideoMode(1600, 1200), "game", sf::Style::Titlebar);
    WaitUntilViewable(window.getSystemHandle());
    window.clear(sf::Color(30, 120, 200));
    window.display();
    CGameWindowInput gameWindow(window);
    // Another timer in GTK's loop, as a box on the screen has: the loop then reads the clock before it runs
    // the tick, not after.
    const guint other = g_timeout_add_seconds(60, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
    {
        CModalInput modal(&gameWindow, 1);
        g_usleep(20'000); // a tick is due
        constexpr int MOST_TURNS = 200;
        int turns = 0;
        while (gtk_events_pending() && turns < MOST_TURNS)
        {
            gtk_main_iteration_do(FALSE);
            ++turns;
        }
        EXPECT_GT(turns, 0);
        EXPECT_LT(turns, MOST_TURNS) << "the game window's repaints left GTK no turn of its own";
    }
    g_source_remove(other);
    window.close();
}
}
