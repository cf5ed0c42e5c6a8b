#pragma once

#include <SFML/Window/WindowHandle.hpp>

#include <string>

// The kinds of message box: buttons and icon.
enum class BoxKind
{
    Error,       // OK, stop icon: a failed load or save
    Warning,     // OK, exclamation icon: a refused input, a remark
    Information, // OK, information icon
    Plain,       // OK, no icon
    Question,    // OK and Cancel, question icon
};

// The two system sounds.
enum class BeepKind
{
    Error,  // the sound of the error icon
    Simple, // the simple beep
};

// Shows a modal box owned by the given native window and answers true when it was closed with OK.
// A line feed in the text starts a new line.
bool ShowMessageBox(sf::WindowHandle owner, const std::u16string& text, const std::u16string& caption,
                    BoxKind kind);

// Plays a system sound and returns at once.
void PlayBeep(BeepKind kind);

// What shows the boxes and plays the sounds: the platform's native one, or a scripted one in tests.
class CMessageBoxes
{
public:
    virtual ~CMessageBoxes() = default;
    virtual bool Show(sf::WindowHandle owner, const std::u16string& text, const std::u16string& caption,
                      BoxKind kind) = 0;
    virtual void Beep(BeepKind kind) = 0;
};

// The platform's own boxes and sounds.
CMessageBoxes& NativeMessageBoxes();

// Routes every box and beep to the given implementation; null restores the native one.
void SetMessageBoxes(CMessageBoxes* boxes);
