#pragma once

#include "cards/CardDeck.hpp"
#include "cards/Deal.hpp"
#include "game/MainGameMode.hpp"
#include "support/ScriptedBoxes.hpp"
#include "support/ScriptedNameDialog.hpp"
#include "support/TestClock.hpp"
#include "support/TestDataFolder.hpp"
#include "support/WatchedReplacer.hpp"
#include "support/WindowSupport.hpp"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>

// Where the five tokens are clicked: left and top of each 140 × 140 area, by object code.
struct TokenArea
{
    ObjectCode code;
    int left;
    int top;
};

inline constexpr TokenArea TOKEN_AREAS[] = {
    {ObjectCode::Ghost, 190, 370},
    {ObjectCode::Mouse, 60, 210},
    {ObjectCode::Armchair, 20, 370},
    {ObjectCode::Bottle, 350, 370},
    {ObjectCode::Book, 270, 210},
};

inline sf::Vector2i TokenCentre(ObjectCode code)
{
    const TokenArea& area = TOKEN_AREAS[static_cast<int>(code) - 1];
    return {area.left + 70, area.top + 70};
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
    const Services services{clock, boxes, nameDialog, folder.Data(), folder.Log(), folder.SettingsFile(), ExecutableResources()};
    // The window goes first: closing it puts back the last cursor it was given, which must still exist.
    CMainGameMode game{services};
    sf::RenderWindow window;
};
