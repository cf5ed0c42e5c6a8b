#pragma once

#include "assets/Assets.hpp"
#include "ui/CardSheets.hpp"
#include "ui/Hover.hpp"
#include "ui/Layout.hpp"
#include "ui/Picture.hpp"
#include "ui/Settings.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <array>
#include <cstddef>
#include <cstdint>

// The card and the five tokens as the game and the practice show them, and the cards the other screens draw
// smaller: the pictures in the player's colours, loaded for the window, and the sprites cut from them.

// Where the card on show stands on the screens that show one: where the game screen has it.
inline const sf::Vector2f CARD_POSITION(Layout::GAME_CARD.left, Layout::GAME_CARD.top);

// A token: the object it stands for, where it is clicked and drawn, and where it lies in the token picture.
struct Token
{
    ObjectCode code;
    PixelRect area;
    PixelRect picture;
};

constexpr std::size_t TOKEN_COUNT = 5;

// A screen's five tokens in the order of the object codes, so token i answers code i + 1.
using TokenTable = std::array<Token, TOKEN_COUNT>;

// The tokens of a screen that draws them at these areas, given in the order of the object codes.
TokenTable TokensAt(const std::array<PixelRect, TOKEN_COUNT>& areas);

// The sixty cards, each cut from its sheet in the player's colours and placed where the card on show stands.
class CCardPictures
{
public:
    // Loads the sheet (its index in the sheet tables) in the colours for the window and cuts its cards; false, its
    // cards left as they were, when it cannot be loaded. Cards drawn at their own size want it unsmoothed, cards
    // drawn smaller smoothed.
    bool LoadCardSheet(std::size_t sheet, CResourceSource& resources, const sf::RenderTarget& window,
                       ColourSet colours, bool smooth = false);

    // Loads the seven sheets in order, unsmoothed, and gives every card its answer; false at the first sheet that
    // cannot be loaded, the later ones then not even looked for.
    bool LoadCards(CResourceSource& resources, const sf::RenderTarget& window, ColourSet colours);

    // Lets go of the sheets' pixels; the cards are blank until the next load.
    void Release();

    // A card by its number: its sprite and its answer.
    const Card& CardAt(std::uint32_t card) const { return m_cards[card]; }

    // The picture of a sheet by its index.
    const CPicture& Sheet(std::size_t sheet) const { return m_sheets[sheet]; }

private:
    std::array<CPicture, SHEET_COUNT> m_sheets;
    std::array<Card, CARD_COUNT> m_cards;
};

// A screen's five tokens, each in its plain and its hover look, cut from the token picture in the player's colours.
class CTokenView
{
public:
    explicit CTokenView(const TokenTable& tokens) : m_tokens(tokens) {}

    // Loads the token picture in the colours for the window, smoothed, and sets up both looks of every token;
    // false, the looks without a picture, when it cannot be loaded.
    bool Load(CResourceSource& resources, const sf::RenderTarget& window, ColourSet colours);

    // Lets go of the token picture's pixels.
    void Release();

    const TokenTable& Tokens() const { return m_tokens; }

    // The token whose area holds the point, or none.
    const Token* TokenAt(sf::Vector2i point) const;

    // The token that answers with the object.
    const Token& TokenOf(ObjectCode code) const { return m_tokens[static_cast<std::size_t>(code) - 1]; }

    // Draws every token, in its hover look while the pointer is on it if the tokens can be chosen now and in its
    // plain look otherwise; answers whether the pointer is on a token that can be chosen.
    bool Draw(sf::RenderTarget& target, sf::Vector2i pointer, bool choosable) const;

    // The token picture, and the plain and the hover look of the token i.
    const CPicture& Picture() const { return m_picTokens; }
    const sf::Sprite& Plain(std::size_t i) const { return m_sprTokens[i]; }
    const sf::Sprite& Hover(std::size_t i) const { return m_sprTokensHover[i]; }

private:
    TokenTable m_tokens;
    CPicture m_picTokens;
    std::array<sf::Sprite, TOKEN_COUNT> m_sprTokens;
    std::array<sf::Sprite, TOKEN_COUNT> m_sprTokensHover;
};
