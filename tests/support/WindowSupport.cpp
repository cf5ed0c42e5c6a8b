/*
 * Lets a test act on a window and see what it drew. Mouse and key events are built by hand for the
 * test to pass on, while MovePointer moves the system's real pointer. DrawFrame joins the steps:
 * pointer, drawing, capture, display.
 */
#include "support/WindowSupport.hpp"

#include "platform/ProgramWindow.hpp"
#include "ui/GameMode.hpp"

#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Sleep.hpp>
#include <SFML/Window/Mouse.hpp>

sf::Image CaptureWindow(const sf::RenderWindow& window)
{
    sf::Texture texture;
    // The texture needs the window's size before update copies the window's pixels into it.
    texture.create(window.getSize().x, window.getSize().y);
    texture.update(window);
    return texture.copyToImage();
}

namespace
{
sf::Event MouseButtonEvent(sf::Event::EventType type, sf::Mouse::Button button, int x, int y)
{
    sf::Event event{};
    event.type = type;
    event.mouseButton.button = button;
    event.mouseButton.x = x;
    event.mouseButton.y = y;
    return event;
}
}

sf::Event MouseReleased(sf::Mouse::Button button, int x, int y)
{
    return MouseButtonEvent(sf::Event::MouseButtonReleased, button, x, y);
}

sf::Event MousePressed(sf::Mouse::Button button, int x, int y)
{
    return MouseButtonEvent(sf::Event::MouseButtonPressed, button, x, y);
}

sf::Event KeyPressed(sf::Keyboard::Key key)
{
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = key;
    return event;
}

void MovePointer(const sf::RenderWindow& window, int x, int y)
{
    const sf::Vector2i target(x, y);
    // The system may apply a move late, so it is asked for again until the position reads back.
    // After 200 tries, about a second of sleep, it gives up without reporting.
    for (int attempt = 0; attempt < 200; ++attempt)
    {
        sf::Mouse::setPosition(target, window);
        if (sf::Mouse::getPosition(window) == target)
            return;
        sf::sleep(sf::milliseconds(5));
    }
}

sf::Image DrawFrame(CGameMode& mode, sf::RenderWindow& window, sf::Vector2i pointer)
{
    MovePointer(window, pointer.x, pointer.y);
    mode.DrawBackground(&window);
    mode.Draw(&window);
    // The picture is taken before display(), since the back buffer's contents are not guaranteed
    // once the buffers are swapped.
    const sf::Image image = CaptureWindow(window);
    ShowDrawnWindow(window);
    window.display();
    return image;
}
