#include "assets/Assets.hpp"
#include "ui/Text.hpp"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cmath>
#include <cstdlib>
#include <string>

// Texts drawn on a target whose view keeps a screen's own coordinates while its pixels are more (a window at
// 150 % or 200 %): each must look as SFML renders the same text at the size it takes on the screen, not as
// the text at its own size magnified.
namespace
{
const sf::Vector2u OWN_SIZE(320, 120);

struct Look
{
    const char* what;
    std::u16string text;
    unsigned size;
    sf::Vector2f position;
    bool bold;
    float outline;
};

const Look LOOKS[] = {
    {"a caption", u"осталось карт: 25", 32, {10.f, 20.f}, false, 0.f},
    {"small print", u"Среднее время ответа", 18, {12.f, 70.f}, false, 0.f},
    {"an outlined number", u"6", 100, {200.f, -10.f}, true, 3.f},
};

class TextAtScaleTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(LoadFontResource(ExecutableResources(), font)); }

    sf::Text TextOf(const Look& look, float scale = 1.f) const
    {
        sf::Text text(ToSfString(look.text), font, static_cast<unsigned>(std::lround(look.size * scale)));
        text.setPosition(look.position * scale);
        text.setFillColor(sf::Color::Black);
        text.setStyle(look.bold ? sf::Text::Bold : sf::Text::Regular);
        text.setOutlineColor(sf::Color::White);
        text.setOutlineThickness(look.outline * scale);
        return text;
    }

    enum Drawing
    {
        SHARP,       // DrawSharpText, the view the screen's own size
        SFML,        // SFML's own draw, the view the screen's own size
        PIXEL_VIEW,  // SFML's own draw, the view the target's size in pixels
    };

    // The text drawn on a target of the screen's own size times the scale.
    static sf::Image Drawn(const sf::Text& text, float scale, Drawing drawing)
    {
        sf::RenderTexture target;
        EXPECT_TRUE(target.create(static_cast<unsigned>(std::lround(OWN_SIZE.x * scale)),
                                  static_cast<unsigned>(std::lround(OWN_SIZE.y * scale))));
        if (drawing != PIXEL_VIEW)
            target.setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(OWN_SIZE.x),
                                                  static_cast<float>(OWN_SIZE.y))));
        target.clear(sf::Color(120, 160, 200));
        if (drawing == SHARP)
            DrawSharpText(target, text);
        else
            target.draw(text);
        target.display();
        return target.getTexture().copyToImage();
    }

    // SFML's own rendering of the text at the scale's size, on a target that maps each unit to a pixel.
    sf::Image Rendered(const Look& look, float scale) const { return Drawn(TextOf(look, scale), scale, PIXEL_VIEW); }

    sf::Font font;
};

// The mean difference of the colour channels, 0 to 255, over the pixels where either picture shows ink.
double InkDifference(const sf::Image& a, const sf::Image& b)
{
    const sf::Color background(120, 160, 200);
    double sum = 0;
    long inked = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y)
    {
        for (unsigned x = 0; x < a.getSize().x; ++x)
        {
            const sf::Color p = a.getPixel(x, y);
            const sf::Color q = b.getPixel(x, y);
            if (p == background && q == background)
                continue;
            ++inked;
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    }
    return inked > 0 ? sum / (3.0 * inked) : 0.0;
}

// The right edge of the ink: one past the rightmost column that differs from the background; 0 without ink.
unsigned InkRight(const sf::Image& image)
{
    const sf::Color background = image.getPixel(0, 0);
    unsigned right = 0;
    for (unsigned y = 0; y < image.getSize().y; ++y)
    {
        for (unsigned x = right; x < image.getSize().x; ++x)
        {
            if (image.getPixel(x, y) != background)
                right = x + 1;
        }
    }
    return right;
}

bool SamePixels(const sf::Image& a, const sf::Image& b)
{
    return a.getSize() == b.getSize() &&
           std::equal(a.getPixelsPtr(), a.getPixelsPtr() + a.getSize().x * a.getSize().y * 4, b.getPixelsPtr());
}

TEST_F(TextAtScaleTest, AtFullSizeTheTextIsDrawnExactlyAsSfmlDrawsIt)
{
    for (const Look& look : LOOKS)
    {
        SCOPED_TRACE(look.what);
        sf::Text text = TextOf(look);
        EXPECT_TRUE(SamePixels(Drawn(text, 1.f, SHARP), Drawn(text, 1.f, SFML)));
        FitWidth(text, 60.f);
        EXPECT_TRUE(SamePixels(Drawn(text, 1.f, SHARP), Drawn(text, 1.f, SFML)));
    }
}

TEST_F(TextAtScaleTest, AtTwiceAndOneAndAHalfTheSizeTheTextIsRenderedAtThatSizeNotMagnified)
{
    for (const float scale : {2.f, 1.5f})
    {
        for (const Look& look : LOOKS)
        {
            SCOPED_TRACE(std::string(look.what) + " at " + std::to_string(scale));
            const sf::Text text = TextOf(look);
            const sf::Image rendered = Rendered(look, scale);
            const double sharp = InkDifference(Drawn(text, scale, SHARP), rendered);
            const double magnified = InkDifference(Drawn(text, scale, SFML), rendered);
            EXPECT_LT(sharp, 1.0);
            EXPECT_GT(magnified, 5.0);
        }
    }
}

// Glyphs rendered larger are rounded to whole pixels at that size, and a long text may add up wider than at
// its own size: one fitted to its room, or measured to place something beside it, must stay inside that.
TEST_F(TextAtScaleTest, AFittedTextKeepsToItsRoomAtEveryScale)
{
    struct Case
    {
        std::u16string text;
        unsigned size;
        float room;
    };
    const Case cases[] = {
        {u"1111111111111111111111", 14, 100.f},   // 10 % wider at 200 % than at its own size
        {u"llllllllllllllllllllllllllll", 16, 110.f}, // 17 % wider at 150 %
        {u"ТРЕНИРОВКА: 31 карта, мышь, книга, кресло", 24, 300.f},
        {u"6", 100, 40.f},
    };
    for (const float scale : {1.f, 1.5f, 2.f})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::to_string(c.size) + " at " + std::to_string(scale));
            sf::Text text(ToSfString(c.text), font, c.size);
            text.setFillColor(sf::Color::Black);
            text.setPosition(7.f, 30.f);
            FitWidth(text, c.room);
            // A unit of the screen's coordinates to spare, and a pixel for the soft edge of narrowed glyphs.
            EXPECT_LE(static_cast<float>(InkRight(Drawn(text, scale, SHARP))), (7.f + c.room + 1.f) * scale + 1.f);
        }
    }
}
}
