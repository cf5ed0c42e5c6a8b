#include "ui/MessageBox.hpp"
#include "ui/NativeUi.hpp"

// Interim: boxes go to the terminal until the GTK boxes land.
namespace
{
sf::RenderWindow* g_gameWindow = nullptr;

class CTerminalBoxes : public CMessageBoxes
{
public:
    bool Show(sf::WindowHandle, const std::u16string&, const std::u16string&, BoxKind) override { return false; }
    void Beep(BeepKind) override {}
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

void PumpNativeUi() {}

CMessageBoxes& NativeMessageBoxes()
{
    static CTerminalBoxes boxes;
    return boxes;
}
