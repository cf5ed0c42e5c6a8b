/*
 * Passes each box and beep to the implementation set last, or to the native one when that is null.
 */
#include "ui/MessageBox.hpp"

namespace
{
// Not owned: the object must live until it is replaced here.
CMessageBoxes* g_boxes = nullptr;

CMessageBoxes& CurrentBoxes()
{
    return g_boxes ? *g_boxes : NativeMessageBoxes();
}
}

bool ShowMessageBox(sf::WindowHandle owner, const std::u16string& text, const std::u16string& caption,
                    BoxKind kind)
{
    return CurrentBoxes().Show(owner, text, caption, kind);
}

void PlayBeep(BeepKind kind)
{
    CurrentBoxes().Beep(kind);
}

void SetMessageBoxes(CMessageBoxes* boxes)
{
    g_boxes = boxes;
}
