#include "assets/Assets.hpp"
#include "ui/CardSheets.hpp"
#include "game/MainGameMode.hpp"
#include "menu/MenuGameMode.hpp"
#include "platform/ResourceIds.hpp"
#include "support/ScriptedBoxes.hpp"
#include "support/ScriptedNameDialog.hpp"
#include "support/TestDataFolder.hpp"
#include "support/WindowSupport.hpp"
#include "support/TestServices.hpp"
#include "ui/Picture.hpp"
#include "ui/ScreenParts.hpp"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>

#include <cstdlib>
#include <string>

// Pictures drawn on a target whose view keeps a screen's own coordinates while its pixels are more (a window at
// 150 % or 200 %): from 150 % on they must come from the double-size pictures, laid out by the same rectangles.
namespace
{
const sf::Vector2u MENU_SIZE(850, 650);
const PixelRect PLAY{552, 79, 255, 92};

// A target of the screen's size times the scale, its view the screen's own coordinates.
struct ScaledTarget
{
    ScaledTarget(sf::Vector2u own, float scale)
    {
        EXPECT_TRUE(texture.create(static_cast<unsigned>(own.x * scale), static_cast<unsigned>(own.y * scale)));
        texture.setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(own.x), static_cast<float>(own.y))));
        texture.clear(sf::Color::Magenta);
    }

    sf::Image Drawn(const sf::Drawable& drawable)
    {
        texture.draw(drawable);
        texture.display();
        return texture.getTexture().copyToImage();
    }

    sf::RenderTexture texture;
};

sf::Image PngPicture(std::uint16_t number)
{
    sf::Texture texture;
    EXPECT_TRUE(LoadPngResource(ExecutableResources(), texture, number));
    return texture.copyToImage();
}

sf::Image JpgPicture(std::uint16_t number)
{
    sf::Texture texture;
    EXPECT_TRUE(LoadJpgResource(ExecutableResources(), texture, number));
    return texture.copyToImage();
}

// How many pixels of the frame's area differ from the picture's area of the same size at its own place.
int Differing(const sf::Image& frame, sf::Vector2u at, const sf::Image& picture, const sf::IntRect& area,
              int tolerance = 0)
{
    int differing = 0;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
        {
            const sf::Color a = frame.getPixel(at.x + x, at.y + y);
            const sf::Color b = picture.getPixel(static_cast<unsigned>(area.left + x), static_cast<unsigned>(area.top + y));
            differing += std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance ||
                         std::abs(a.b - b.b) > tolerance;
        }
    return differing;
}

sf::IntRect Doubled(const PixelRect& rect)
{
    return {2 * rect.left, 2 * rect.top, 2 * rect.width, 2 * rect.height};
}

sf::IntRect Doubled(const sf::IntRect& rect)
{
    return {2 * rect.left, 2 * rect.top, 2 * rect.width, 2 * rect.height};
}

// The executable's pictures without their double sizes, or without any picture at all.
class CWithout : public CResourceSource
{
public:
    explicit CWithout(bool ownSizesToo) : m_ownSizesToo(ownSizesToo) {}
    bool Find(const char16_t* type, std::uint16_t number, const void*& data, std::size_t& size) override
    {
        if (m_ownSizesToo || number >= DOUBLE_SIZE_OFFSET)
            return false;
        return ExecutableResources().Find(type, number, data, size);
    }

private:
    bool m_ownSizesToo;
};

TEST(PictureTest, EachScaleTakesItsSizeOfPictureAndTheSmoothingItNeeds)
{
    const struct
    {
        float scale;
        unsigned texels;
        bool smoothWhenNotAsked;
    } cases[] = {
        {1.f, 1, false},   // today's pixels
        {1.25f, 1, true},  // the own size, magnified unevenly
        {1.5f, 2, true},   // the double size, shrunk to three quarters
        {2.f, 2, true},    // the double size, pixel for pixel, and shrunk evenly if the window goes to a lower scale
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.scale);
        ScaledTarget target(MENU_SIZE, c.scale);
        for (const bool smooth : {false, true})
        {
            CPicture picture;
            ASSERT_TRUE(picture.Load(ExecutableResources(), PictureFormat::Png, MENU_PICTURE, target.texture, smooth));
            EXPECT_EQ(picture.TexelsPerUnit(), c.texels);
            EXPECT_EQ(picture.Texture().getSize(), MENU_SIZE * c.texels);
            EXPECT_EQ(picture.Texture().isSmooth(), smooth || c.smoothWhenNotAsked);
        }
    }
}

// At 200 % the background is the double-size picture pixel for pixel, which the own size magnified is not:
// the painted label of a button, its edges and its corners differ in most of its pixels.
TEST(PictureTest, AtTwiceTheSizeTheBackgroundAndItsButtonsAreTheDoubleSizePicturePixelForPixel)
{
    const sf::Image doubled = PngPicture(DoubleSizePicture(MENU_PICTURE));
    ScaledTarget target(MENU_SIZE, 2.f);
    CPicture picture;
    sf::Sprite background;
    ASSERT_TRUE(LoadBackground(ExecutableResources(), target.texture, picture, background, MENU_PICTURE));
    const sf::IntRect whole(0, 0, 2 * MENU_SIZE.x, 2 * MENU_SIZE.y);
    EXPECT_EQ(Differing(target.Drawn(background), {0, 0}, doubled, whole), 0);

    sf::Sprite plain, hover;
    SetUpButtonSprites(plain, hover, picture, PLAY);
    target.texture.clear(sf::Color::Magenta);
    const sf::Image button = target.Drawn(plain);
    EXPECT_EQ(Differing(button, {2u * PLAY.left, 2u * PLAY.top}, doubled, Doubled(PLAY)), 0);

    // The hover copy covers the same part of the screen at either size.
    sf::Sprite ownPlain, ownHover;
    sf::Texture own;
    ASSERT_TRUE(LoadPngResource(ExecutableResources(), own, MENU_PICTURE));
    SetUpButtonSprites(ownPlain, ownHover, own, PLAY);
    EXPECT_EQ(hover.getGlobalBounds(), ownHover.getGlobalBounds());
    EXPECT_EQ(plain.getGlobalBounds(), ownPlain.getGlobalBounds());

    // The own size magnified, smoothed as the screens draw it: the same button, far from the same pixels.
    own.setSmooth(true);
    target.texture.clear(sf::Color::Magenta);
    const sf::Image magnified = target.Drawn(ownPlain);
    const int area = 4 * PLAY.width * PLAY.height;
    EXPECT_GT(Differing(magnified, {2u * PLAY.left, 2u * PLAY.top}, doubled, Doubled(PLAY), 8), area / 10);
}

// A card is cut from the double-size sheet by its doubled cell, and drawn where the card goes at its own size.
TEST(PictureTest, ACardIsItsCellOfTheSheetOfItsTargetsSize)
{
    const int card = 40;
    const CardPlace place = CardCell(card);
    const std::uint16_t sheet = CARD_SHEETS[place.sheet].number;
    const sf::Vector2f at(517.f, 190.f);
    const struct
    {
        float scale;
        sf::Image picture;
        sf::IntRect cell;
    } cases[] = {
        {1.f, JpgPicture(sheet), place.cell},
        {2.f, JpgPicture(DoubleSizePicture(sheet)), Doubled(place.cell)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.scale);
        ScaledTarget target({900, 800}, c.scale);
        CPicture picture;
        ASSERT_TRUE(picture.Load(ExecutableResources(), PictureFormat::Jpg, sheet, target.texture, false));
        sf::Sprite sprite;
        ShowPart(sprite, picture, place.cell);
        sprite.setPosition(at);
        EXPECT_EQ(sprite.getGlobalBounds(), sf::FloatRect(at, sf::Vector2f(place.cell.width, place.cell.height)));
        const sf::Vector2u pixel(static_cast<unsigned>(at.x * c.scale), static_cast<unsigned>(at.y * c.scale));
        EXPECT_EQ(Differing(target.Drawn(sprite), pixel, c.picture, c.cell), 0);
    }
}

TEST(PictureTest, WithoutItsDoubleSizeThePictureFallsBackToItsOwnAndWithoutEitherStaysAsItWas)
{
    ScaledTarget target(MENU_SIZE, 2.f);
    CWithout noDoubles(false);
    CPicture picture;
    ASSERT_TRUE(picture.Load(noDoubles, PictureFormat::Png, MENU_PICTURE, target.texture, false));
    EXPECT_EQ(picture.TexelsPerUnit(), 1u);
    EXPECT_EQ(picture.Texture().getSize(), MENU_SIZE);

    CWithout nothing(true);
    EXPECT_FALSE(picture.Load(nothing, PictureFormat::Png, MENU_PICTURE, target.texture, false));
    EXPECT_EQ(picture.TexelsPerUnit(), 1u);
    EXPECT_EQ(picture.Texture().getSize(), MENU_SIZE);
    CPicture empty;
    EXPECT_FALSE(empty.Load(nothing, PictureFormat::Jpg, CARD_SHEET_1, target.texture, false));
    EXPECT_EQ(empty.Texture().getSize(), sf::Vector2u());
}

// The screens themselves on a desktop at 200 % (GDK_SCALE=2 on a 4K screen: the test
// e2e.screens-3840x2160-at-200): each window is twice its size and shows the double-size pictures.
class ScreensAtTwiceTheSizeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* gdkScale = std::getenv("GDK_SCALE");
        if (gdkScale == nullptr || std::string(gdkScale) != "2")
            GTEST_SKIP() << "runs on a desktop at 200 %";
    }

    CScriptedBoxes boxes;
    CScriptedNameDialog nameDialog;
    CTestDataFolder folder;
    const CTestServices services{folder, SystemClock(), boxes, nameDialog};
    sf::RenderWindow window{sf::VideoMode(200, 150), "start"};
};

TEST_F(ScreensAtTwiceTheSizeTest, TheMenusButtonsAreTheDoubleSizePicture)
{
    CMenuGameMode menu{services};
    menu.Activate(&window);
    ASSERT_EQ(window.getSize(), MENU_SIZE * 2u);
    const sf::Image frame = DrawFrame(menu, window, {300, 600});
    const sf::Image doubled = PngPicture(DoubleSizePicture(MENU_PICTURE));
    for (const PixelRect& button : {PLAY, PixelRect{479, 258, 255, 93}, PixelRect{551, 440, 255, 92}})
        EXPECT_EQ(Differing(frame, {2u * button.left, 2u * button.top}, doubled, Doubled(button)), 0)
            << button.left << ", " << button.top;
    menu.Deactivate();
    window.close();
}

TEST_F(ScreensAtTwiceTheSizeTest, TheGamesCardIsItsCellOfTheDoubleSizeSheet)
{
    CMainGameMode game{services};
    game.Activate(&window);
    ASSERT_EQ(window.getSize(), sf::Vector2u(1800, 1600));
    const sf::Image frame = DrawFrame(game, window, {10, 790});
    const CardPlace place = CardCell(static_cast<int>(game.GetDeal()[0]));
    const sf::Image sheet = JpgPicture(DoubleSizePicture(CARD_SHEETS[place.sheet].number));
    EXPECT_EQ(Differing(frame, {2 * 517, 2 * 190}, sheet, Doubled(place.cell)), 0);
    game.Deactivate();
    window.close();
}
}
