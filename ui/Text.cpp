#include "ui/Text.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cmath>

sf::String ToSfString(const std::u16string& text)
{
    return sf::String::fromUtf16(text.begin(), text.end());
}

void SetUpText(sf::Text& text, const sf::Font& font, unsigned size, sf::Vector2f position, sf::Color colour)
{
    text.setFont(font);
    text.setCharacterSize(size);
    text.setFillColor(colour);
    text.setPosition(position);
}

sf::Text MakeText(const std::u16string& string, const sf::Font& font, unsigned size, sf::Vector2f position,
                  sf::Color colour)
{
    sf::Text text(ToSfString(string), font, size);
    text.setFillColor(colour);
    text.setPosition(position);
    return text;
}

void FitWidth(sf::Text& text, float width)
{
    text.setScale(1.f, 1.f);
    const sf::FloatRect bounds = text.getLocalBounds();
    const float right = bounds.left + bounds.width;
    if (right > width && right > 0.f)
        text.setScale(width / right, 1.f);
}

namespace
{
sf::Vector2f PixelScales(const sf::RenderTarget& target)
{
    const sf::View& view = target.getView();
    return {static_cast<float>(target.getSize().x) * view.getViewport().width / view.getSize().x,
            static_cast<float>(target.getSize().y) * view.getViewport().height / view.getSize().y};
}

float SnapOffset(float coordinate, float scale)
{
    return (std::round(coordinate * scale) - coordinate * scale) / scale;
}
}

float PixelScale(const sf::RenderTarget& target)
{
    return PixelScales(target).x;
}

void DrawSharpText(sf::RenderTarget& target, const sf::Text& text)
{
    const float scale = PixelScale(target);
    if (scale == 1.f)
    {
        target.draw(text);
        return;
    }

    // The glyphs are rendered at the size the text takes on the screen rather than magnified; the same text at
    // that size is drawn shrunk back into the screen's coordinates. Rounded to whole pixels at each size, its
    // glyphs may add up wider than the text measured there: past a unit of those coordinates (a pixel at full
    // size) it is narrowed to the measure, so that whatever was laid out by it (a fitted width, a legend
    // beside it) still holds.
    sf::Text sharp(text);
    sharp.setCharacterSize(static_cast<unsigned>(std::lround(static_cast<float>(text.getCharacterSize()) * scale)));
    sharp.setOutlineThickness(text.getOutlineThickness() * scale);
    sharp.setPosition(0.f, 0.f);
    sharp.setOrigin(0.f, 0.f);
    sharp.setScale(1.f, 1.f);
    sharp.setRotation(0.f);
    const sf::FloatRect measured = text.getLocalBounds();
    const sf::FloatRect drawn = sharp.getLocalBounds();
    const float measuredRight = measured.left + measured.width;
    const float drawnRight = (drawn.left + drawn.width) / scale;
    const float narrowing = drawnRight > measuredRight + 1.f ? measuredRight / drawnRight : 1.f;

    sf::Transform transform = text.getTransform();
    transform.scale(narrowing / scale, 1.f / scale);

    // The text's origin falls on a whole pixel, as it does at full size, so its glyphs are not split
    // between two pixels.
    const sf::View& view = target.getView();
    const sf::Vector2f origin = transform.transformPoint(0.f, 0.f) - (view.getCenter() - view.getSize() / 2.f);
    const sf::Vector2f scales = PixelScales(target);
    sf::Transform snapped;
    snapped.translate(SnapOffset(origin.x, scales.x), SnapOffset(origin.y, scales.y));
    target.draw(sharp, sf::RenderStates(snapped * transform));
}
