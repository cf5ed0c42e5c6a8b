#include "ui/NativeUi.hpp"

#include "platform/linux/GtkMessageBox.hpp"
#include "platform/linux/GtkSession.hpp"
#include "platform/linux/SystemSounds.hpp"
#include "ui/MessageBox.hpp"

// Linux: the boxes are GTK 3's, the sounds libcanberra's.
namespace
{
sf::RenderWindow* g_gameWindow = nullptr;

class CGtkMessageBoxes : public CMessageBoxes
{
public:
    bool Show(sf::WindowHandle owner, const std::u16string& text, const std::u16string& caption,
              BoxKind kind) override
    {
        return ShowGtkMessageBox(owner, text, caption, kind);
    }

    void Beep(BeepKind kind) override { PlaySystemSound(kind); }
};
}

void SetGameWindow(sf::RenderWindow* window)
{
    g_gameWindow = window;
}

sf::RenderWindow* GetGameWindow()
{
    return g_gameWindow;
}

void PumpNativeUi()
{
    // Also serves the clipboard: text copied out of a GTK entry is handed over only while GTK runs.
    PumpGtk();
}

CMessageBoxes& NativeMessageBoxes()
{
    static CGtkMessageBoxes boxes;
    return boxes;
}
