#include "ui/Text.hpp"

#include <SFML/Graphics/Text.hpp>

sf::String ToSfString(const std::u16string& text)
{
    return sf::String::fromUtf16(text.begin(), text.end());
}

void FitWidth(sf::Text& text, float width)
{
    text.setScale(1.f, 1.f);
    const sf::FloatRect bounds = text.getLocalBounds();
    const float right = bounds.left + bounds.width;
    if (right > width && right > 0.f)
        text.setScale(width / right, 1.f);
}
