#pragma once

#include "platform/MessageBoxes.hpp"

// Shows a GTK message dialog modal to the game and transient for the owner, centred on it, and
// answers true when it was closed with OK; false also when there is no display to show it on. The game
// window's input is held back while it is up (none when gameWindow is null).
bool ShowGtkMessageBox(sf::WindowHandle owner, const std::u16string& text, const std::u16string& caption,
                       BoxKind kind, CGameWindowInput* gameWindow);
