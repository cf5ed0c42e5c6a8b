// The card pictures and the tokens as the game and the practice draw them, in a real window's context.

#include "game/MissingResource.hpp"
#include "ui/CardView.hpp"
#include "ui/Layout.hpp"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <algorithm>

namespace
{
const TokenTable TOKENS =
    TokensAt({Layout::GAME_GHOST, Layout::GAME_MOUSE, Layout::GAME_ARMCHAIR, Layout::GAME_BOTTLE, Layout::GAME_BOOK});

class CardViewTest : public ::testing::Test
{
protected:
    sf::RenderWindow window{sf::VideoMode(900, 800), "cards", sf::Style::Titlebar};
};

// A sheet is looked for in the player's colours, cuts only its own cards and places them where the card on show
// stands; cards drawn small want it smoothed. Released, every card is blank, so none draws a stale picture.
TEST_F(CardViewTest, ASheetCutsItsOwnCardsInThePlayersColoursUntilReleased)
{
    struct Case
    {
        ColourSet colours;
        std::size_t sheet;
        bool smooth;
    };
    const Case cases[] = {
        {ColourSet::Standard, 0, false},
        {ColourSet::Aid, 2, false},
        {ColourSet::Standard, 6, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sheet);
        const CardSheet& sheet = (c.colours == ColourSet::Aid ? AID_CARD_SHEETS : CARD_SHEETS)[c.sheet];
        CMissingResource resources(u"PNG", 0); // misses nothing, and writes down what is looked for
        CCardPictures cards;

        ASSERT_TRUE(cards.LoadCardSheet(c.sheet, resources, window, c.colours, c.smooth));
        EXPECT_EQ(resources.asked.back(), std::make_pair(std::u16string(u"JPG"), sheet.number));
        EXPECT_EQ(cards.Sheet(c.sheet).Texture().isSmooth(), c.smooth);
        for (int card = 0; card < CARD_COUNT; ++card)
        {
            const sf::Sprite& sprite = cards.CardAt(static_cast<std::uint32_t>(card)).sprite;
            const bool own = sheet.firstCard <= card && card <= sheet.lastCard;
            EXPECT_EQ(sprite.getTexture(), own ? &cards.Sheet(c.sheet).Texture() : nullptr) << "card " << card;
            if (own)
            {
                EXPECT_EQ(sprite.getTextureRect(), CardCell(card).cell) << "card " << card;
                EXPECT_EQ(sprite.getPosition(), CARD_POSITION) << "card " << card;
            }
        }

        cards.Release();
        EXPECT_EQ(cards.Sheet(c.sheet).Texture().getSize(), sf::Vector2u(0, 0));
        EXPECT_EQ(cards.CardAt(static_cast<std::uint32_t>(sheet.firstCard)).sprite.getTexture(), nullptr);
    }
}

// While the tokens can be chosen the one under the pointer shows its hover look and counts; otherwise every token
// is drawn plain wherever the pointer is.
TEST_F(CardViewTest, OnlyChoosableTokensHoverUnderThePointer)
{
    CTokenView tokens(TOKENS);
    ASSERT_TRUE(tokens.Load(ExecutableResources(), window, ColourSet::Standard));
    const PixelRect ghost = TOKENS[0].area;
    const sf::Vector2i onGhost(ghost.left + ghost.width / 2, ghost.top + ghost.height / 2);
    const sf::Vector2i away(700, 700);

    const auto drawn = [&](sf::Vector2i pointer, bool choosable, bool& over) {
        sf::RenderTexture target;
        target.create(900, 800);
        target.clear(sf::Color::White);
        over = tokens.Draw(target, pointer, choosable);
        target.display();
        return target.getTexture().copyToImage();
    };
    bool over = true;
    const sf::Image plain = drawn(away, true, over);
    EXPECT_FALSE(over);
    const sf::Image hovered = drawn(onGhost, true, over);
    EXPECT_TRUE(over);
    const sf::Image waiting = drawn(onGhost, false, over);
    EXPECT_FALSE(over);

    const auto same = [](const sf::Image& a, const sf::Image& b) {
        const sf::Vector2u size = a.getSize();
        return size == b.getSize() && std::equal(a.getPixelsPtr(), a.getPixelsPtr() + size.x * size.y * 4,
                                                 b.getPixelsPtr());
    };
    EXPECT_TRUE(same(plain, waiting));
    EXPECT_FALSE(same(plain, hovered));
    EXPECT_EQ(tokens.TokenAt(onGhost), &tokens.Tokens()[0]);
    EXPECT_EQ(tokens.TokenAt(away), nullptr);
    EXPECT_EQ(&tokens.TokenOf(ObjectCode::Book), &tokens.Tokens()[4]);
}
}
