#pragma once

#include "cards/CardDeck.hpp"
#include "cards/Deal.hpp"
#include "game/MainGameMode.hpp"
#include "support/Places.hpp"
#include "support/ScriptedBoxes.hpp"
#include "support/ScriptedNameDialog.hpp"
#include "support/TestClock.hpp"
#include "support/TestDataFolder.hpp"
#include "support/WatchedReplacer.hpp"
#include "support/WindowSupport.hpp"
#include "support/TestServices.hpp"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>

// Where the five tokens are clicked, by object code.
struct TokenArea
{
    ObjectCode code;
    PixelRect rect;
};

inline constexpr TokenArea TOKEN_AREAS[] = {
    {ObjectCode::Ghost, Layout::GAME_GHOST},       {ObjectCode::Mouse, Layout::GAME_MOUSE},
    {ObjectCode::Armchair, Layout::GAME_ARMCHAIR}, {ObjectCode::Bottle, Layout::GAME_BOTTLE},
    {ObjectCode::Book, Layout::GAME_BOOK},
};

inline sf::Vector2i TokenCentre(ObjectCode code)
{
    return Centre(TOKEN_AREAS[static_cast<int>(code) - 1].rect);
}

// Any token but the given one.
inline ObjectCode OtherObject(ObjectCode code)
{
    return static_cast<ObjectCode>(static_cast<int>(code) % 5 + 1);
}

// The game screen in a real window, with a still clock, scripted boxes and a data folder of its own whose
// files are replaced through a watched replacer.
class GameScreenTest : public ::testing::Test
{
protected:
    // Starts a game whose deal is the one of this seed.
    void Start(std::uint32_t seed = 5489)
    {
        clock.Set(seed);
        game.Activate(&window);
    }

    // Starts a game whose first card is answered by this object.
    void StartWithFirstAnswer(ObjectCode code)
    {
        std::uint32_t seed = 1;
        while (CARD_ANSWERS[DealFromSeed(seed)[0]] != code)
            ++seed;
        Start(seed);
    }

    ObjectCode AnswerOnShow() const { return CARD_ANSWERS[game.GetDeal().at(game.GetCurrentCard())]; }

    // Releases the left button with the pointer at this point; the event itself carries no position.
    int ClickAt(sf::Vector2i point)
    {
        MovePointer(window, point.x, point.y);
        const sf::Event release = MouseReleased();
        return game.HandleEvent(&release, &window);
    }

    int ClickToken(ObjectCode code) { return ClickAt(TokenCentre(code)); }

    // The texts of the boxes shown so far, in order.
    std::vector<std::u16string> Texts() const
    {
        std::vector<std::u16string> texts;
        for (const ShownBox& box : boxes.boxes)
            texts.push_back(box.text);
        return texts;
    }

    // Draws one frame as the main loop does, without showing it.
    void DrawFrame()
    {
        game.DrawBackground(&window);
        game.Draw(&window);
    }

    CTestClock clock;
    CScriptedBoxes boxes;
    CScriptedNameDialog nameDialog;
    CWatchedReplacer files;
    CTestDataFolder folder{files};
    const CTestServices services{folder, clock, boxes, nameDialog};
    // The window goes first: closing it puts back the last cursor it was given, which must still exist.
    CMainGameMode game{services};
    sf::RenderWindow window;
};
