/*
 * Checks how the game screen looks in a real window, partly by reading its text and sprite objects
 * through the probe and partly by comparing captured pixels. A test starts a game on the still
 * clock, moves the pointer or the clock if it needs to, and draws a frame. That order matters: the
 * texts are refreshed and the hover state is chosen while drawing, so a text read before the frame
 * shows older values. Captures are taken straight after drawing, with no call to display.
 */
#include "game/GameScreenFixture.hpp"
#include "game/MainGameModeProbe.hpp"

#include <string>

namespace
{
using GameDrawTest = GameScreenTest;
using Probe = CMainGameModeProbe;

std::u16string Utf16(const sf::String& text)
{
    // SFML returns the text as 16-bit integers rather than char16_t, so the units are copied one
    // by one into a string that can be compared with a u"" literal.
    const auto units = text.toUtf16();
    return std::u16string(units.begin(), units.end());
}

// How many pixels of the area differ between two frames.
int DifferingPixels(const sf::Image& a, const sf::Image& b, const sf::IntRect& area)
{
    // The area must lie inside both images, because getPixel does not check its coordinates. The
    // right and bottom bounds are exclusive here, unlike the click areas, whose edges count as
    // inside.
    int differing = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
    {
        for (int x = area.left; x < area.left + area.width; ++x)
            differing += a.getPixel(x, y) != b.getPixel(x, y);
    }
    return differing;
}

TEST_F(GameDrawTest, TheThreeTextsShowTheStartOfAGame)
{
    Start();
    DrawFrame();
    struct Case
    {
        const char* what;
        // This refers to the game's own text object, so the checks below read its current state,
        // not a copy made when the table was built.
        const sf::Text& text;
        std::u16string shown;
        unsigned size;
        sf::Vector2f position;
        bool bold;
        float outline;
    };
    const Case cases[] = {
        {"cards left", Probe::CardsLeft(game), u"осталось карт: 25", 32, {506.f, 612.f}, false, 0.f},
        {"points on offer", Probe::PointsOnOffer(game), u"6", 100, {226.f, 660.f}, true, 3.f},
        {"score", Probe::Score(game), u"0", 77, {645.f, 690.f}, false, 0.f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf16(c.text.getString()), c.shown);
        EXPECT_EQ(c.text.getCharacterSize(), c.size);
        EXPECT_EQ(c.text.getPosition(), c.position);
        EXPECT_EQ((c.text.getStyle() & sf::Text::Bold) != 0, c.bold);
        EXPECT_EQ(c.text.getFillColor(), sf::Color::Black);
        EXPECT_EQ(c.text.getOutlineThickness(), c.outline);
        // The outline colour has no visible effect at zero thickness, so it is checked only for
        // the text that has an outline.
        if (c.outline > 0.f)
        {
            EXPECT_EQ(c.text.getOutlineColor(), sf::Color::White);
        }
        EXPECT_NE(c.text.getFont(), nullptr);
    }
}

TEST_F(GameDrawTest, TheTextsFollowTheGameEveryFrame)
{
    Start();
    // An answer after 2001 ms earns 6000 - 2001 = 3999 thousandths. The display drops the
    // fraction, so it must read 3 and not a rounded 4.
    clock.Advance(2001);
    ClickToken(AnswerOnShow());
    clock.Advance(1000);
    DrawFrame();
    EXPECT_EQ(Probe::Score(game).getString(), "3") << "3999 thousandths";
    EXPECT_EQ(Utf16(Probe::CardsLeft(game).getString()), u"осталось карт: 24");
    EXPECT_EQ(Probe::PointsOnOffer(game).getString(), "6") << "set before the countdown steps";
    // The first frame wrote 6 into the text and then stepped the countdown to 5, so it takes a
    // second frame to show the 5.
    DrawFrame();
    EXPECT_EQ(Probe::PointsOnOffer(game).getString(), "5");

    // Second part: a perfect game. The clock stands still between clicks, so 25 cards at 6000
    // thousandths give 150000, shown as 150. The name dialog that follows is dismissed, so nothing
    // is stored.
    game.Deactivate();
    nameDialog.steps = {{false, u""}};
    Start();
    for (std::uint32_t card = 0; card < CARDS_PER_GAME; ++card)
        ClickToken(AnswerOnShow());
    DrawFrame();
    EXPECT_EQ(game.GetScore(), 150'000u);
    EXPECT_EQ(Probe::Score(game).getString(), "150");
}

TEST_F(GameDrawTest, EveryCardIsCutFromItsSheetAndAnswered)
{
    Start();
    for (int card = 0; card < CARD_COUNT; ++card)
    {
        SCOPED_TRACE(card);
        const CardPlace place = CardCell(card);
        const Card& loaded = Probe::CardAt(game, card);
        // Addresses are compared, not contents: the sprite must point at the very texture its
        // sheet holds, or it would draw from a copy or from a texture that no longer exists.
        EXPECT_EQ(loaded.sprite.getTexture(), &Probe::Sheet(game, place.sheet));
        EXPECT_EQ(loaded.sprite.getTextureRect(), place.cell);
        EXPECT_EQ(loaded.answer, CARD_ANSWERS[card]);
    }
    // Smoothing would blend neighbouring texels and could bring in the edge of the next card on
    // the sheet. The sheets stay unsmoothed, while the background and the tokens, which are also
    // drawn enlarged when hovered, are smoothed.
    for (int sheet = 0; sheet < SHEET_COUNT; ++sheet)
        EXPECT_FALSE(Probe::Sheet(game, sheet).isSmooth()) << "sheet " << sheet;
    EXPECT_TRUE(Probe::Background(game).isSmooth());
    EXPECT_TRUE(Probe::Tokens(game).isSmooth());
}

TEST_F(GameDrawTest, TheCardOnShowIsDrawnPixelForPixelInTheFrame)
{
    Start();
    DrawFrame();
    const sf::Image frame = CaptureWindow(window);
    // The deal holds card numbers, and its first entry is the card on show right after the start.
    const int card = static_cast<int>(game.GetDeal()[0]);
    const CardPlace place = CardCell(card);
    const sf::Image sheet = Probe::Sheet(game, place.sheet).copyToImage();

    int differing = 0;
    for (int y = 0; y < place.cell.height; ++y)
    {
        for (int x = 0; x < place.cell.width; ++x)
        {
            // The card's top left corner is at (517, 190) in the window, so frame pixel (517 + x,
            // 190 + y) must equal the sheet pixel at the same offset inside the card's cell. A
            // shift of one pixel or any scaling would show up as differences.
            differing += frame.getPixel(517 + x, 190 + y) !=
                         sheet.getPixel(static_cast<unsigned>(place.cell.left + x),
                                        static_cast<unsigned>(place.cell.top + y));
        }
    }
    EXPECT_EQ(differing, 0) << "card " << card;
}

TEST_F(GameDrawTest, TokensAreCutFromTheirPlacesAndHoverCentredOnThem)
{
    Start();
    struct Case
    {
        const char* what;
        sf::IntRect picture;
        sf::Vector2f position;
        // The hover sprite is 1.05 times as large and keeps the same centre. A token of 140 pixels
        // grows to 147, so it moves left and up by half of the extra 7: the ghost goes from 190 to
        // 186.5 and from 370 to 366.5.
        sf::Vector2f hoverPosition;
    };
    // In the order of the object codes.
    const Case cases[] = {
        {"ghost", {473, 19, 140, 140}, {190.f, 370.f}, {186.5f, 366.5f}},
        {"mouse", {8, 175, 140, 140}, {60.f, 210.f}, {56.5f, 206.5f}},
        {"armchair", {317, 19, 140, 140}, {20.f, 370.f}, {16.5f, 366.5f}},
        {"bottle", {163, 19, 140, 140}, {350.f, 370.f}, {346.5f, 366.5f}},
        {"book", {8, 19, 140, 140}, {270.f, 210.f}, {266.5f, 206.5f}},
    };
    for (int i = 0; i < 5; ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const sf::Sprite& plain = Probe::Token(game, i);
        const sf::Sprite& hover = Probe::TokenHover(game, i);
        EXPECT_EQ(plain.getTexture(), &Probe::Tokens(game));
        EXPECT_EQ(plain.getTextureRect(), c.picture);
        EXPECT_EQ(plain.getPosition(), c.position);
        EXPECT_EQ(hover.getTextureRect(), c.picture);
        EXPECT_EQ(hover.getPosition(), c.hoverPosition);
        EXPECT_EQ(hover.getScale(), sf::Vector2f(1.05f, 1.05f));
        EXPECT_EQ(hover.getColor(), sf::Color(212, 212, 212, 255));
    }
    // The same centring applied to the buttons: the menu button is 255 by 92 at (32, 30), so it
    // moves by 6.375 and 2.3 to (25.625, 27.7). The pause button, 101 wide at 636, moves by 2.525
    // to 633.475.
    EXPECT_EQ(Probe::MenuHover(game).getPosition(), sf::Vector2f(25.625f, 27.7f));
    EXPECT_EQ(Probe::PauseHover(game).getPosition(), sf::Vector2f(633.475f, 27.7f));
}

// The plain button repeats its part of the background; the hover variant, tinted and larger, does not.
TEST_F(GameDrawTest, AButtonOrTokenIsDrawnHoveredOnlyWithThePointerOnItsArea)
{
    Start();
    // Only the background is drawn for this reference, with no buttons, tokens or texts over it.
    game.DrawBackground(&window);
    const sf::Image backgroundOnly = CaptureWindow(window);
    struct Case
    {
        const char* what;
        sf::Vector2i on;
        sf::Vector2i off;
        sf::IntRect area;
        bool plainIsBackground;
    };
    // The edges belong to the area: the menu button starts at 32 and is 255 wide, so x = 287 is
    // still on it and 288 is not. The ghost token is tested at its top left corner, with the off
    // point one pixel outside on both axes.
    const Case cases[] = {
        {"menu button, right edge", {287, 60}, {288, 60}, {32, 30, 255, 92}, true},
        {"pause button, bottom right corner", {737, 122}, {738, 122}, {636, 30, 101, 92}, true},
        {"ghost token, top left corner", {190, 370}, {189, 369}, {190, 370, 140, 140}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // No event is sent: the pointer only has to be in place before the frame is drawn. The
        // second frame starts with the background again, so nothing of the hovered picture is left
        // in it.
        MovePointer(window, c.on.x, c.on.y);
        DrawFrame();
        const sf::Image hovered = CaptureWindow(window);
        MovePointer(window, c.off.x, c.off.y);
        DrawFrame();
        const sf::Image plain = CaptureWindow(window);

        EXPECT_GT(DifferingPixels(hovered, plain, c.area), 0);
        if (c.plainIsBackground)
        {
            EXPECT_EQ(DifferingPixels(plain, backgroundOnly, c.area), 0);
        }
    }
}
}
