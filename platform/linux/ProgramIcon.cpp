#include "platform/ResourceData.hpp"
#include "ui/NativeUi.hpp"

#include <SFML/Graphics/Image.hpp>

namespace
{
// The icon is linked in beside the catalogue, under the number of the Windows icon group.
constexpr std::uint16_t ICON_NUMBER = 107;
}

void ShowProgramIcon(sf::RenderWindow& window)
{
    // Decoded once: every screen re-creates the window, and each new window needs the icon again.
    static const sf::Image icon = [] {
        sf::Image image;
        const void* data = nullptr;
        std::size_t size = 0;
        if (FindResourceData(u"ICON", ICON_NUMBER, data, size))
            image.loadFromMemory(data, size);
        return image;
    }();
    if (icon.getSize().x > 0 && window.isOpen())
        window.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
}
