#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <glib.h>

class CGameWindowInput;

// While it lives, a native modal window (a box or a dialog) is up over the game. As on Windows,
// where the owner of a modal box is disabled, the game window's input is thrown away rather than
// queued for afterwards; a close request is kept and comes out of CGameWindowInput::Poll once the
// modal window is gone. The game window meanwhile shows its last frame, painted again on every tick,
// so nothing stale of the modal window stays on it. Nested modal windows leave it all to the outermost;
// without a game window (null) there is nothing to look after.
class CModalInput
{
public:
    // The game window is painted again this many milliseconds after its last repaint ended: often enough that a
    // box dragged over it leaves no trail, rarely enough to cost nothing.
    static constexpr unsigned TICK_MILLISECONDS = 20;

    explicit CModalInput(CGameWindowInput* gameWindow, unsigned tickMilliseconds = TICK_MILLISECONDS);
    ~CModalInput();
    CModalInput(const CModalInput&) = delete;
    CModalInput& operator=(const CModalInput&) = delete;

private:
    static gboolean OnTick(gpointer modalInput);
    void Drain();
    void Repaint();

    CGameWindowInput* m_gameWindow;
    sf::RenderWindow* m_window = nullptr; // the game window, when this is the outermost modal window
    sf::Texture m_texFrame;               // the frame on show when the modal window came up
    sf::Sprite m_sprFrame;
    guint m_tickMilliseconds;
    guint m_timer = 0;
};
