#pragma once

#include <SFML/Window/WindowHandle.hpp>

#include <string>

class CGameWindowInput;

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

// What shows the modal message boxes and plays the sounds: the system's own, or a scripted one in tests.
class CMessageBoxes
{
public:
    virtual ~CMessageBoxes() = default;

    // Shows a modal box owned by the given native window and answers true when it was closed with OK.
    // A line feed in the text starts a new line.
    virtual bool Show(sf::WindowHandle owner, const std::u16string& text, const std::u16string& caption,
                      BoxKind kind) = 0;

    // Plays a system sound and returns at once.
    virtual void Beep(BeepKind kind) = 0;
};

// The system's boxes (GTK 3 and libcanberra on Linux, MessageBoxW and MessageBeep on Windows). While a box is
// up, the game window's input is held back as CGameWindowInput describes; null when there is no game window.
class CSystemMessageBoxes : public CMessageBoxes
{
public:
    explicit CSystemMessageBoxes(CGameWindowInput* gameWindow) : m_gameWindow(gameWindow) {}

    bool Show(sf::WindowHandle owner, const std::u16string& text, const std::u16string& caption,
              BoxKind kind) override;
    void Beep(BeepKind kind) override;

private:
    CGameWindowInput* m_gameWindow;
};
