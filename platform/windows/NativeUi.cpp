#include "ui/NativeUi.hpp"

#include "platform/windows/ModalInput.hpp"
#include "platform/windows/WideText.hpp"
#include "ui/MessageBox.hpp"

#include <windows.h>

// Windows: the boxes and sounds are USER32's. The owner of a modal box is disabled while it is up,
// so input meant for the game window is lost, not queued, and there is nothing to pump.
namespace
{
// The simple beep's sound type.
constexpr UINT SIMPLE_BEEP = 0xFFFFFFFF;

sf::RenderWindow* g_gameWindow = nullptr;

UINT BoxType(BoxKind kind)
{
    switch (kind)
    {
    case BoxKind::Error:
        return MB_ICONERROR;
    case BoxKind::Warning:
        return MB_ICONWARNING;
    case BoxKind::Information:
        return MB_ICONINFORMATION;
    case BoxKind::Question:
        return MB_ICONQUESTION | MB_OKCANCEL;
    case BoxKind::Plain:
        break;
    }
    return MB_OK;
}

class CWin32MessageBoxes : public CMessageBoxes
{
public:
    bool Show(sf::WindowHandle owner, const std::u16string& text, const std::u16string& caption,
              BoxKind kind) override
    {
        ForgetGameWindowPresses();
        return MessageBoxW(owner, AsWide(text), AsWide(caption), BoxType(kind)) == IDOK;
    }

    void Beep(BeepKind kind) override { MessageBeep(kind == BeepKind::Error ? MB_ICONERROR : SIMPLE_BEEP); }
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
    // SFML's own polling of the game window dispatches everything USER32 has queued for this thread.
}

CMessageBoxes& NativeMessageBoxes()
{
    static CWin32MessageBoxes boxes;
    return boxes;
}
