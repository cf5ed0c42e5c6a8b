#pragma once

#include "ui/MessageBox.hpp"

// Shows a GTK message dialog modal to the game and transient for the owner, centred on it, and
// answers true when it was closed with OK; false also when there is no display to show it on.
bool ShowGtkMessageBox(sf::WindowHandle owner, const std::u16string& text, const std::u16string& caption,
                       BoxKind kind);
