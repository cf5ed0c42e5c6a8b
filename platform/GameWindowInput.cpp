/*
 * Puts a kept close request ahead of queued events and the release filter, and counts modal
 * windows so that nested ones can be told from the outermost.
 */
#include "platform/GameWindowInput.hpp"

bool CGameWindowInput::Poll(sf::Event& event)
{
    if (m_closeRequested)
    {
        m_closeRequested = false;
        event = sf::Event();
        event.type = sf::Event::Closed;
        return true;
    }
    while (m_window.pollEvent(event))
    {
        if (m_releaseFilter.Admit(event))
            return true;
    }
    return false;
}

bool CGameWindowInput::EnterModal()
{
    m_releaseFilter.ForgetPresses();
    return m_modalDepth++ == 0;
}

void CGameWindowInput::LeaveModal()
{
    if (m_modalDepth > 0)
        --m_modalDepth;
}
