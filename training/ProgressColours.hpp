#pragma once

#include "ui/Look.hpp"

#include <SFML/Graphics/Color.hpp>

// The colours the progress screen draws its charts and notices in. Its words are in the shared ink, a wrong
// click red as a wrong answer is, and the best score and drills that help in the green of a right one.
namespace ProgressColours
{
inline const sf::Color RULE(196, 214, 240);      // the charts' axes and grid
inline const sf::Color BAR(44, 111, 214);        // an answer's time, a game's score
inline const sf::Color AVERAGE(240, 140, 20);    // the scores' moving average
inline const sf::Color NOTICE_INK(183, 28, 28);  // the notice of games waiting to be logged
inline const sf::Color WRONG_MARK = WRONG;       // a wrong click on an answer's bar
inline const sf::Color BEST = RIGHT;             // the best score
inline const sf::Color HELPS = RIGHT;            // the trial's finding that the drills help
}
