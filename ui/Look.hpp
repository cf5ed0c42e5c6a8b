#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Window/VideoMode.hpp>

// What the screens share of their look: the inks of the words they write over their pictures, the colours of a
// right and a wrong answer, and the window of the screens that show cards.

// The ink of the practice and the progress screens' words and marks.
inline const sf::Color INK(34, 42, 96);

// The settings screen's ink, a shade deeper, for the words and marks on its pale panels.
inline const sf::Color SETTINGS_INK(0x1b, 0x2a, 0x5c);

// Green for a right answer and for good news (a quicker time, the best score, drills that help); red for a wrong
// answer or a wrong click.
inline const sf::Color RIGHT(63, 163, 77);
inline const sf::Color WRONG(229, 57, 53);

// The window of the game, the practice and the progress screens: 900 × 800 pixels, 32 bits a pixel.
inline const sf::VideoMode CARD_SCREEN_SIZE(900, 800, 32);
