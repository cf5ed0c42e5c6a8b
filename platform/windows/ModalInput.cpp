#include "platform/windows/ModalInput.hpp"

#include "platform/ReleaseFilter.hpp"
#include "ui/NativeUi.hpp"

namespace
{
CReleaseFilter g_releaseFilter; // of the game window's own input
}

void ForgetGameWindowPresses()
{
    g_releaseFilter.ForgetPresses();
}

bool PollGameWindow(sf::RenderWindow& window, sf::Event& event)
{
    // The owner of a modal box is disabled, so nothing else waits to come out after one: only a release
    // whose press went to the box is left out.
    while (window.pollEvent(event))
    {
        if (g_releaseFilter.Admit(event))
            return true;
    }
    return false;
}
