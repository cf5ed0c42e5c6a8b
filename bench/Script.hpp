#pragma once

#include "cards/CardDeck.hpp"

#include <SFML/System/Vector2.hpp>

#include <string>
#include <vector>

// What the benchmark's player knows of the screens: where it clicks, where it moves the pointer
// while frames are timed, and the records table it shows. The game and the floor share all of it.

// Menu window.
const sf::Vector2i MENU_PLAY(680, 125);
const sf::Vector2i MENU_RECORDS(600, 305);
const sf::Vector2i MENU_EXIT(680, 485);
const sf::Vector2i MENU_PROGRESS(295, 70);

// Progress window.
const sf::Vector2i PROGRESS_TO_MENU(160, 76);
const sf::Vector2i PROGRESS_TO_PRACTICE(745, 78);

// Practice window: a token answers the card on show, and a click beside the tokens shows the next card.
const sf::Vector2i PRACTICE_ANSWER(260, 440);
const sf::Vector2i PRACTICE_NEXT(650, 400);
const sf::Vector2i PRACTICE_TO_PROGRESS(160, 76);
// The drill's summary ignores input for a second after it appears; the player waits a little longer.
constexpr int PRACTICE_SUMMARY_QUIET_MS = 1200;

// Game window.
const sf::Vector2i GAME_TO_MENU(160, 76);

// Records window.
const sf::Vector2i RECORDS_TO_MENU(240, 840);

// The middle of each object's token on the game screen.
sf::Vector2i TokenCentre(ObjectCode code);

// The screens whose figures are kept, in the order they appear in the report.
enum class BenchScreen
{
    Menu,
    Game,
    Records,
    Progress,
    Practice,
};

// The name of a screen in the figures' keys: menu, game, records, progress, practice.
const char* ScreenKey(BenchScreen screen);

// The pointer's round over a screen while its frames are timed: over every button, token and hover
// row and off them again, one point a frame.
const std::vector<sf::Vector2i>& HoverPath(BenchScreen screen);

// A full table of ten whose lowest score is above what a game can earn, so no game asks for a name.
struct BenchRecord
{
    unsigned score;
    std::u16string name;
};
const std::vector<BenchRecord>& BenchRecords();
