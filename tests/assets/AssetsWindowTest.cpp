#include "assets/Assets.hpp"
#include "assets/Catalogue.hpp"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>

#include <string>

namespace
{
// Textures need a graphics context; a window provides it.
class AssetsTest : public ::testing::Test
{
protected:
    sf::RenderWindow window{sf::VideoMode(64, 64), "assets"};
};

TEST_F(AssetsTest, EveryPictureOfTheCatalogueLoadsAtItsSize)
{
    for (const CatalogueEntry& entry : ASSET_CATALOGUE)
    {
        const std::u16string type(entry.type);
        SCOPED_TRACE(std::string(type.begin(), type.end()) + " " + std::to_string(entry.number));
        if (type == u"TTF")
            continue;
        sf::Texture texture;
        const bool loaded = type == u"PNG" ? LoadPngResource(ExecutableResources(), texture, entry.number)
                                           : LoadJpgResource(ExecutableResources(), texture, entry.number);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(texture.getSize(), sf::Vector2u(entry.width, entry.height));
    }
}

TEST_F(AssetsTest, TheFontLoadsWithCyrillicAndTheEllipsis)
{
    sf::Font font;
    ASSERT_TRUE(LoadFontResource(ExecutableResources(), font));
    for (sf::Uint32 character : {U'Ж', U'ё', U'Я', U'…', U'!'})
        EXPECT_GT(font.getGlyph(character, 30, false).advance, 0.f) << character;
}

TEST_F(AssetsTest, AKeyWithoutAResourceLeavesTheTextureEmpty)
{
    struct Case
    {
        const char* what;
        bool jpg;
        std::uint16_t number;
    };
    const Case cases[] = {
        {"PNG 135 is the font", false, 135},
        {"JPG 132 exists only as a PNG", true, 132},
        {"PNG 139 exists only as a JPG", false, 139},
        {"no such number", false, 65535},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        sf::Texture texture;
        CResourceSource& resources = ExecutableResources();
        EXPECT_FALSE(c.jpg ? LoadJpgResource(resources, texture, c.number)
                           : LoadPngResource(resources, texture, c.number));
        EXPECT_EQ(texture.getSize(), sf::Vector2u(0, 0));
    }
}

TEST_F(AssetsTest, AFailedLoadLeavesALoadedTextureAsItWas)
{
    sf::Texture texture;
    ASSERT_TRUE(LoadPngResource(ExecutableResources(), texture, 136));
    EXPECT_FALSE(LoadPngResource(ExecutableResources(), texture, 135));
    EXPECT_EQ(texture.getSize(), sf::Vector2u(80, 80));
}
}
