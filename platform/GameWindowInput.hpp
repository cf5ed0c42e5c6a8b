#pragma once

#include "platform/ReleaseFilter.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>

// The program's one render window as the native modal windows (the message boxes and the name dialog) see it.
// While one is up, the game window's input is thrown away rather than queued for afterwards, as Windows does
// for the disabled owner of a modal box; a close request made meanwhile is kept and comes out of Poll once
// the modal window is gone, and a key or button release whose press the window never saw is left out.
class CGameWindowInput
{
public:
    explicit CGameWindowInput(sf::RenderWindow& window) : m_window(window) {}
    CGameWindowInput(const CGameWindowInput&) = delete;
    CGameWindowInput& operator=(const CGameWindowInput&) = delete;

    sf::RenderWindow& Window() { return m_window; }

    // Takes the next event of the game window that the game should see; false when there is none.
    bool Poll(sf::Event& event);

    // Sleeps until input for the game window or the program's native windows comes in, or for at most this many
    // milliseconds (UINT64_MAX: however long it takes); returns at once when input is waiting already.
    void WaitForInput(std::uint64_t milliseconds);

    // A native modal window comes up over the game: the keys and buttons held now are released into it.
    // Answers whether it is the outermost one, which looks after the game window while modal windows are up.
    bool EnterModal();

    // The modal window that EnterModal announced is gone.
    void LeaveModal();

    // The game window was asked to close while a modal window was up.
    void KeepCloseRequest() { m_closeRequested = true; }

private:
    sf::RenderWindow& m_window;
    CReleaseFilter m_releaseFilter;
    int m_modalDepth = 0;
    bool m_closeRequested = false;
};

// Gives the native toolkit a moment once per frame; returns at once when it has nothing to do.
void PumpNativeUi();
