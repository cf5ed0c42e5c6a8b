#include "platform/GameWindowInput.hpp"
#include "platform/MessageBoxes.hpp"
#include "platform/linux/GtkSession.hpp"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <fstream>
#include <string>

// A trainer is played for many games in a row, and every game window that has had a box over it is
// closed for the next screen's window: nothing of it may stay behind.
namespace
{
struct Memory
{
    long residentKb = 0;  // the whole process
    long xSharedKb = 0;   // X shared-memory segments mapped into it
};

Memory MemoryNow()
{
    Memory memory;
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    bool inXShared = false;
    while (std::getline(maps, line))
    {
        // A mapping's header line starts with its address range; its fields follow, one a line.
        if (line.find('-') != std::string::npos && line.find(':') > line.find(' '))
            inXShared = line.find("/SYSV") != std::string::npos;
        else if (line.rfind("Rss:", 0) == 0)
        {
            const long kb = std::stol(line.substr(4));
            memory.residentKb += kb;
            if (inXShared)
                memory.xSharedKb += kb;
        }
    }
    return memory;
}

// Answers OK to the box as soon as it is on the screen.
gboolean CloseShownBox(gpointer)
{
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next)
    {
        GtkWidget* window = GTK_WIDGET(item->data);
        if (GTK_IS_MESSAGE_DIALOG(window) && gtk_widget_get_mapped(window))
            gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_OK);
    }
    g_list_free(windows);
    return G_SOURCE_CONTINUE;
}

// One game as far as the desktop sees it: a new game window, a few frames, a box over it, a few frames more;
// the next game's window replaces it.
void PlayOneGame(sf::RenderWindow& window)
{
    window.create(sf::VideoMode(900, 800), "game", sf::Style::Titlebar);
    CGameWindowInput gameWindow(window);
    CSystemMessageBoxes boxes(&gameWindow);
    for (int frame = 0; frame < 5; ++frame)
    {
        window.clear(sf::Color(30, 120, 200));
        window.display();
        PumpNativeUi();
    }
    boxes.Show(window.getSystemHandle(), u"Пауза!", u"Кутерьмик", BoxKind::Plain);
    for (int frame = 0; frame < 20; ++frame)
    {
        window.clear(sf::Color(30, 120, 200));
        window.display();
        PumpNativeUi();
    }
}
}

TEST(ModalMemoryTest, GamesWithABoxOverThemLeaveNoMemoryBehind)
{
    ASSERT_TRUE(StartGtk());
    const guint closer = g_timeout_add(50, &CloseShownBox, nullptr);
    sf::RenderWindow window;

    // The first games settle the caches of GTK, Mesa and the X connection.
    constexpr int WARM_UP_GAMES = 3;
    constexpr int MEASURED_GAMES = 40;
    for (int game = 0; game < WARM_UP_GAMES; ++game)
        PlayOneGame(window);
    const Memory before = MemoryNow();
    for (int game = 0; game < MEASURED_GAMES; ++game)
        PlayOneGame(window);
    const Memory after = MemoryNow();
    g_source_remove(closer);

    // A game's frame captured behind the box is 900 × 800 × 4 bytes, about 2.8 MB: a quarter of a megabyte
    // a game is well below one frame lost per game.
    EXPECT_LT(after.xSharedKb - before.xSharedKb, MEASURED_GAMES * 256) << "X shared memory grew";
    EXPECT_LT(after.residentKb - before.residentKb, MEASURED_GAMES * 256) << "resident memory grew";
}
