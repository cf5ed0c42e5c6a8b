/*
 * Keeps one bit for each key and mouse button that is down, and refuses a release whose bit is not
 * set.
 */
#include "platform/ReleaseFilter.hpp"

namespace
{
// Marks the press, or answers whether a release had one marked and clears it.
template <std::size_t N>
bool Note(std::bitset<N>& down, int index, bool pressed)
{
    // An index outside the set cannot be tracked, so its press and its release are both let
    // through.
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        return true;
    if (pressed)
    {
        down.set(static_cast<std::size_t>(index));
        return true;
    }
    const bool hadPress = down.test(static_cast<std::size_t>(index));
    // Cleared here, so a second release without a new press is refused.
    down.reset(static_cast<std::size_t>(index));
    return hadPress;
}
}

bool CReleaseFilter::Admit(const sf::Event& event)
{
    switch (event.type)
    {
    case sf::Event::KeyPressed:
    case sf::Event::KeyReleased:
        return Note(m_keysDown, event.key.code + 1, event.type == sf::Event::KeyPressed);
    case sf::Event::MouseButtonPressed:
    case sf::Event::MouseButtonReleased:
        return Note(m_buttonsDown, event.mouseButton.button, event.type == sf::Event::MouseButtonPressed);
    default:
        return true;
    }
}

void CReleaseFilter::ForgetPresses()
{
    m_keysDown.reset();
    m_buttonsDown.reset();
}
