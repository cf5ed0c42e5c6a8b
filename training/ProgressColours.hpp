#pragma once

#include <SFML/Graphics/Color.hpp>

// The colours the progress screen draws its charts and notices in.
namespace ProgressColours
{
inline const sf::Color RULE(196, 214, 240);      // the charts' axes and grid
inline const sf::Color BAR(44, 111, 214);        // an answer's time, a game's score
inline const sf::Color WRONG_MARK(229, 57, 53);  // a wrong click on an answer's bar
inline const sf::Color AVERAGE(240, 140, 20);    // the scores' moving average
inline const sf::Color BEST(63, 163, 77);        // the best score
inline const sf::Color NOTICE_INK(183, 28, 28);  // the notice of games waiting to be logged
inline const sf::Color HELPS(63, 163, 77);       // the trial's finding that the drills help
}
