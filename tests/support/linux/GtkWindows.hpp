#pragma once

// Waiting for and reading the windows of a window test: the game window and GTK's windows over it.

#include "platform/GameWindowInput.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/WindowHandle.hpp>

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

// Waits, turning GTK's loop, until the condition holds or two seconds have passed.
void WaitUntil(const std::function<bool()>& condition);

// Waits until the X server shows the window, or two seconds have passed.
void WaitUntilViewable(sf::WindowHandle window);

// Where the window's top left corner is on the screen.
sf::Vector2i ScreenOrigin(sf::WindowHandle window);

// The window the GTK window says it belongs to (its transient-for hint), or 0.
sf::WindowHandle TransientFor(GtkWidget* window);

// The input events (and close requests) that reach the game through the loop's event source in the
// next few tenths of a second.
std::vector<sf::Event::EventType> InputReachingTheGame(CGameWindowInput& gameWindow);

// The first widget in the tree, internal children too, for which the test holds; null when none does.
GtkWidget* FindWidget(GtkWidget* root, const std::function<bool(GtkWidget*)>& test);

// The icon name of the first image in the widget's tree; empty when it has none.
std::string IconOf(GtkWidget* widget);

// The main text of a message box.
std::string BoxText(GtkWidget* box);

// The window's class as the X server holds it (WM_CLASS), instance and class: "kutermik/Kutermik"; empty
// when it has none.
std::string WindowClassOf(sf::WindowHandle window);

// The size of the icon the window offers the desktop (_NET_WM_ICON), the first when it offers several; zero
// when it offers none.
sf::Vector2u DesktopIconSize(sf::WindowHandle window);
