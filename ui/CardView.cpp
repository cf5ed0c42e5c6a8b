/*
 * Cuts the card and token sprites out of their loaded pictures, draws the tokens and finds the one
 * under a point. A load fills the pictures first and then sets up the sprites, which point at
 * textures held in the same object; a copy's sprites would therefore still draw from the
 * original's textures. The colour set changes only which picture is loaded, never the rectangles
 * cut from it.
 */
#include "ui/CardView.hpp"

#include "platform/ResourceIds.hpp"
#include "ui/Layout.hpp"
#include "ui/ScreenParts.hpp"

namespace
{
// Where each token lies in the token picture, in the order of the object codes.
const PixelRect TOKEN_PICTURES[TOKEN_COUNT] = {Layout::TOKENS_GHOST, Layout::TOKENS_MOUSE, Layout::TOKENS_ARMCHAIR,
                                               Layout::TOKENS_BOTTLE, Layout::TOKENS_BOOK};

const std::array<CardSheet, SHEET_COUNT>& SheetsIn(ColourSet colours)
{
    return colours == ColourSet::Aid ? AID_CARD_SHEETS : CARD_SHEETS;
}
}

TokenTable TokensAt(const std::array<PixelRect, TOKEN_COUNT>& areas)
{
    TokenTable tokens{};
    // Object codes start at 1, so index 0 gets code 1; TokenOf relies on this order when it
    // subtracts 1.
    for (std::size_t i = 0; i < TOKEN_COUNT; ++i)
        tokens[i] = {static_cast<ObjectCode>(i + 1), areas[i], TOKEN_PICTURES[i]};
    return tokens;
}

bool CCardPictures::LoadCardSheet(std::size_t sheet, CResourceSource& resources, const sf::RenderTarget& window,
                                  ColourSet colours, bool smooth)
{
    const CardSheet& place = SheetsIn(colours)[sheet];
    if (!m_sheets[sheet].Load(resources, PictureFormat::Jpg, place.number, window, smooth))
        return false;
    for (int card = place.firstCard; card <= place.lastCard; ++card)
    {
        // ShowPart also resets the sprite's scale, so a screen that draws cards smaller must scale
        // them again after each load.
        ShowPart(m_cards[card].sprite, m_sheets[sheet], CardCell(card).cell);
        m_cards[card].sprite.setPosition(CARD_POSITION);
    }
    return true;
}

bool CCardPictures::LoadCards(CResourceSource& resources, const sf::RenderTarget& window, ColourSet colours)
{
    for (std::size_t sheet = 0; sheet < SHEET_COUNT; ++sheet)
    {
        if (!LoadCardSheet(sheet, resources, window, colours))
            return false;
    }
    // Answers are filled in only here, once all sheets are loaded; LoadCardSheet on its own leaves
    // them untouched.
    for (int card = 0; card < CARD_COUNT; ++card)
        m_cards[card].answer = CARD_ANSWERS[card];
    return true;
}

void CCardPictures::Release()
{
    for (CPicture& sheet : m_sheets)
        sheet.Release();
    // A sprite of a released sheet would draw a blank rectangle.
    for (Card& card : m_cards)
        card.sprite = sf::Sprite();
}

bool CTokenView::Load(CResourceSource& resources, const sf::RenderTarget& window, ColourSet colours)
{
    const bool loaded = m_picTokens.Load(resources, PictureFormat::Png,
                                         colours == ColourSet::Aid ? AID_TOKENS_PICTURE : TOKENS_PICTURE, window, true);
    // This runs after a failed load too, so the sprites get their rectangles and positions either
    // way.
    for (std::size_t i = 0; i < TOKEN_COUNT; ++i)
    {
        SetUpPlainSprite(m_sprTokens[i], m_picTokens, m_tokens[i].picture, TopLeft(m_tokens[i].area));
        SetUpHoverSprite(m_sprTokensHover[i], m_picTokens, m_tokens[i].picture, TopLeft(m_tokens[i].area));
    }
    return loaded;
}

void CTokenView::Release()
{
    m_picTokens.Release();
}

const Token* CTokenView::TokenAt(sf::Vector2i point) const
{
    // Contains counts the edges as inside, so where two areas share an edge the earlier token
    // wins.
    for (const Token& token : m_tokens)
    {
        if (Contains(token.area, point))
            return &token;
    }
    return nullptr;
}

bool CTokenView::Draw(sf::RenderTarget& target, sf::Vector2i pointer, bool choosable) const
{
    bool over = false;
    for (std::size_t i = 0; i < TOKEN_COUNT; ++i)
    {
        // DrawButton must stand before `|| over`: the other way round, the tokens after the
        // hovered one would not be drawn.
        if (choosable)
            over = DrawButton(target, m_sprTokens[i], m_sprTokensHover[i], m_tokens[i].area, pointer) || over;
        else
            target.draw(m_sprTokens[i]);
    }
    return over;
}
