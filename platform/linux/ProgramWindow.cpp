#include "platform/ProgramWindow.hpp"

#include "platform/ResourceIds.hpp"
#include "platform/Placement.hpp"
#include "platform/ResourceData.hpp"
#include "platform/linux/XDesktop.hpp"

#include <SFML/Graphics/Image.hpp>

void PlaceWindow(sf::RenderWindow& window)
{
    if (!window.isOpen())
        return;
    CXDesktop desktop;
    if (!desktop.IsOpen())
        return;
    const sf::WindowHandle handle = window.getSystemHandle();
    const FrameExtents frame = desktop.FrameExtentsOf(handle);
    const int width = static_cast<int>(window.getSize().x) + frame.left + frame.right;
    const int height = static_cast<int>(window.getSize().y) + frame.top + frame.bottom;
    const ScreenRect area = desktop.WorkAreaFor(desktop.FrameOf(handle));
    const ScreenPoint at = CentredOrigin(width, height, area, area);
    // A window manager puts the frame's top-left corner where the window asks to be (north-west gravity);
    // without one there is no frame and the window itself goes there.
    window.setPosition(sf::Vector2i(at.x, at.y));
}

void ShowProgramIcon(sf::RenderWindow& window)
{
    // Decoded once: every screen re-creates the window, and each new window needs the icon again.
    static const sf::Image icon = [] {
        sf::Image image;
        const void* data = nullptr;
        std::size_t size = 0;
        // The icon is linked in beside the catalogue, under the number of the Windows icon group.
        if (FindResourceData(u"ICON", IDI_KUTERMIK, data, size))
            image.loadFromMemory(data, size);
        return image;
    }();
    if (icon.getSize().x > 0 && window.isOpen())
        window.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
}
