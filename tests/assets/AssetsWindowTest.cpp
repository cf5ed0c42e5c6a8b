/*
 * Loads the pictures and the font built into the executable and checks the sizes, the pixels and
 * the glyphs that come out. The tests take resource keys from ASSET_CATALOGUE or name them by
 * hand, then pass a CResourceSource and an SFML object to the load functions. That source is
 * ExecutableResources() except where CJpegBytes stands in front of it and swaps the JPG data,
 * which lets a test provoke decoding failures. The failure tests rest on one contract: a load that
 * returns false must not touch the texture it was given.
 */
#include "assets/Assets.hpp"
#include "assets/Catalogue.hpp"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Textures need a graphics context; a window provides it.
class AssetsTest : public ::testing::Test
{
protected:
    sf::RenderWindow window{sf::VideoMode(64, 64), "assets"};
};

// Every picture at its own size and at its double size, which must be exactly twice as wide and high: the
// screens cut both by the same rectangles, doubled.
TEST_F(AssetsTest, EveryPictureOfTheCatalogueLoadsAtItsSizeAndItsDoubleSizeAtTwice)
{
    for (const CatalogueEntry& picture : ASSET_CATALOGUE)
    {
        const std::u16string type(picture.type);
        // The catalogue lists the font beside the pictures, and a font has no texture to measure.
        if (type == u"TTF")
            continue;
        for (const CatalogueEntry& entry : {picture, DoubleSize(picture)})
        {
            SCOPED_TRACE(std::string(type.begin(), type.end()) + " " + std::to_string(entry.number));
            sf::Texture texture;
            const bool loaded = type == u"PNG" ? LoadPngResource(ExecutableResources(), texture, entry.number)
                                               : LoadJpgResource(ExecutableResources(), texture, entry.number);
            ASSERT_TRUE(loaded);
            EXPECT_EQ(texture.getSize(), sf::Vector2u(entry.width, entry.height));
        }
    }
}

// SFML's own decoder is the reference: the game's decoder must give the same picture but for the few levels
// two decoders round differently, and those in a tiny share of the values. Channels in another order, a
// missing alpha or the rows upside down differ by far more.
TEST_F(AssetsTest, EveryJpegLoadsAsSfmlsOwnDecoderSeesIt)
{
    const int LARGEST_DIFFERENCE = 4;
    const double MOST_BEYOND_ONE_LEVEL = 0.001;
    for (const CatalogueEntry& entry : ASSET_CATALOGUE)
    {
        if (std::u16string(entry.type) != u"JPG")
            continue;
        SCOPED_TRACE("JPG " + std::to_string(entry.number));
        const void* data = nullptr;
        std::size_t size = 0;
        // The reference is decoded from the same bytes that LoadJpgResource finds under this
        // number, so a difference can come only from the decoding.
        ASSERT_TRUE(ExecutableResources().Find(u"JPG", entry.number, data, size));
        sf::Image reference;
        ASSERT_TRUE(reference.loadFromMemory(data, size));
        sf::Texture texture;
        ASSERT_TRUE(LoadJpgResource(ExecutableResources(), texture, entry.number));
        const sf::Image loaded = texture.copyToImage();
        ASSERT_EQ(loaded.getSize(), reference.getSize());

        // Four values per pixel: red, green, blue and alpha. Starting from a size_t keeps the
        // whole product in that type instead of unsigned int.
        const std::size_t values = std::size_t{4} * reference.getSize().x * reference.getSize().y;
        const sf::Uint8* expected = reference.getPixelsPtr();
        const sf::Uint8* actual = loaded.getPixelsPtr();
        int largest = 0;
        std::size_t beyondOneLevel = 0;
        for (std::size_t i = 0; i < values; ++i)
        {
            // Both bytes are promoted to int before the subtraction, so 3 - 5 gives -2 and a
            // difference of 2 rather than a wrapped byte.
            const int difference = std::abs(expected[i] - actual[i]);
            largest = std::max(largest, difference);
            // A difference of exactly one level is not counted. In a picture of 100 by 100 pixels,
            // which has 40000 values, up to 40 may be off by two to four levels.
            beyondOneLevel += difference > 1 ? 1 : 0;
        }
        EXPECT_LE(largest, LARGEST_DIFFERENCE);
        EXPECT_LE(static_cast<double>(beyondOneLevel) / static_cast<double>(values), MOST_BEYOND_ONE_LEVEL);
    }
}

// Bytes of the test's own in place of a JPEG picture; everything else from the executable.
class CJpegBytes : public CResourceSource
{
public:
    explicit CJpegBytes(std::vector<unsigned char> bytes) : m_bytes(std::move(bytes)) {}

    bool Find(const char16_t* type, std::uint16_t number, const void*& data, std::size_t& size) override
    {
        // Passing other types on lets a test fill a texture with a real PNG through the same
        // source before it tries the JPG.
        if (std::u16string(type) != u"JPG")
            return ExecutableResources().Find(type, number, data, size);
        // The number is ignored, so any JPG key gets these bytes. The pointer leads into m_bytes
        // and is good only while this object lives. An empty vector still counts as found, with
        // size 0.
        data = m_bytes.data();
        size = m_bytes.size();
        return true;
    }

private:
    std::vector<unsigned char> m_bytes;
};

// Copies the resource, so that a test can cut or alter the bytes. A missing one gives an empty
// vector.
std::vector<unsigned char> ResourceBytes(const char16_t* type, std::uint16_t number)
{
    const void* data = nullptr;
    std::size_t size = 0;
    if (!ExecutableResources().Find(type, number, data, size))
        return {};
    const auto* bytes = static_cast<const unsigned char*>(data);
    return std::vector<unsigned char>(bytes, bytes + size);
}

TEST_F(AssetsTest, AJpegThatDoesNotDecodeFailsAndLeavesTheTextureAsItWas)
{
    const std::vector<unsigned char> sheet = ResourceBytes(u"JPG", 139);
    // Makes room for the cuts below: with 4097 bytes the middle is at 2048, and the 2048 scrambled
    // bytes end at 4096, still inside the data.
    ASSERT_GT(sheet.size(), 4096u);
    std::vector<unsigned char> scrambled = sheet;
    // The cast keeps the low byte of the product: from offset 2048 the bytes run 0, 37, 74 and so
    // on. The length and the headers stay as they were.
    for (std::size_t i = sheet.size() / 2; i < sheet.size() / 2 + 2048; ++i)
        scrambled[i] = static_cast<unsigned char>(i * 37);
    struct Case
    {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {"no bytes", {}},
        {"a PNG picture's bytes", ResourceBytes(u"PNG", 136)},
        {"the headers alone", std::vector<unsigned char>(sheet.begin(), sheet.begin() + 1024)},
        {"cut off halfway", std::vector<unsigned char>(sheet.begin(), sheet.begin() + sheet.size() / 2)},
        {"the middle of its data scrambled", scrambled},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CJpegBytes source(c.bytes);
        sf::Texture texture;
        // Gives the texture a known size of 80 by 80 first, so that a failed JPG load which
        // cleared or resized it would show.
        ASSERT_TRUE(LoadPngResource(source, texture, 136));
        EXPECT_FALSE(LoadJpgResource(source, texture, 139));
        EXPECT_EQ(texture.getSize(), sf::Vector2u(80, 80));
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
    // A resource is found by its type and number together, so a number that exists under one type
    // must fail under another.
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
    // The first load has filled the texture; this one fails because 135 is no PNG, not because of
    // damaged data as in the JPEG test.
    EXPECT_FALSE(LoadPngResource(ExecutableResources(), texture, 135));
    EXPECT_EQ(texture.getSize(), sf::Vector2u(80, 80));
}
}
