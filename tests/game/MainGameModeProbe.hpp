/*
 * Gives tests read-only access to the text, sprite, texture and card objects inside a game screen,
 * so they can check exact strings, positions and texture identity without going through pixels.
 * The accessors return references, so what a test holds follows the game's later changes and must
 * not outlive the game.
 */
#pragma once

#include "game/MainGameMode.hpp"

// Lets the tests look at the game screen's drawing objects.
struct CMainGameModeProbe
{
    static const sf::Text& CardsLeft(const CMainGameMode& game) { return game.m_txtCardsLeft; }
    static const sf::Text& PointsOnOffer(const CMainGameMode& game) { return game.m_txtPointsOnOffer; }
    static const sf::Text& Score(const CMainGameMode& game) { return game.m_txtScore; }
    static const Card& CardAt(const CMainGameMode& game, int card) { return game.m_cards.CardAt(card); }
    static const sf::Texture& Sheet(const CMainGameMode& game, int sheet)
    {
        return game.m_cards.Sheet(sheet).Texture();
    }
    static const sf::Texture& Background(const CMainGameMode& game) { return game.m_picBackground.Texture(); }
    static const sf::Texture& Tokens(const CMainGameMode& game) { return game.m_tokens.Picture().Texture(); }
    static const sf::Sprite& MenuHover(const CMainGameMode& game) { return game.m_sprMenuHover; }
    static const sf::Sprite& PauseHover(const CMainGameMode& game) { return game.m_sprPauseHover; }
    // The index is the object code minus one: 0 is the ghost and 4 the book.
    static const sf::Sprite& Token(const CMainGameMode& game, int index) { return game.m_tokens.Plain(index); }
    static const sf::Sprite& TokenHover(const CMainGameMode& game, int index) { return game.m_tokens.Hover(index); }
};
