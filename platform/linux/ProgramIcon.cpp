#include "assets/ResourceIds.hpp"
#include "platform/ResourceData.hpp"
#include "ui/NativeUi.hpp"

#include <SFML/Graphics/Image.hpp>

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
