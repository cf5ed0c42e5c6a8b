#pragma once

#include <SFML/Window/Event.hpp>

#include <bitset>

// Lets a key or mouse-button release through only when the window saw its press. A press made
// while a modal box was up never reaches the window, so its release must not act on its own.
class CReleaseFilter
{
public:
    // Whether the window should handle the event; notes presses and their releases.
    bool Admit(const sf::Event& event);

    // Forgets every press seen so far: a modal box is coming up.
    void ForgetPresses();

private:
    std::bitset<sf::Keyboard::KeyCount + 1> m_keysDown;   // index: key code + 1, as Unknown is -1
    std::bitset<sf::Mouse::ButtonCount> m_buttonsDown;
};
