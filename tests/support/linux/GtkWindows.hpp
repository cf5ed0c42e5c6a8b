#pragma once

// Waiting for and reading the windows of a window test: the game window and GTK's windows over it.

#include "platform/GameWindowInput.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/WindowHandle.hpp>

#include <gtk/gtk.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

typedef struct _XDisplay Display;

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

// One picture of the icon a window offers the desktop (_NET_WM_ICON): its size and its pixels, row by row,
// each as ARGB.
struct DesktopIconPicture
{
    sf::Vector2u size;
    std::vector<std::uint32_t> pixels;
};

// Every picture of the icon the window offers the desktop, in the order it gives them, read through the
// connection; none when it offers none or the property is cut short.
std::vector<DesktopIconPicture> DesktopIconOf(Display* display, sf::WindowHandle window);

// The sizes of the pictures, smallest first.
std::vector<sf::Vector2u> SizesOf(const std::vector<DesktopIconPicture>& icon);

// The sizes every window of the program offers its icon at: those docks, task switchers and title bars ask
// for, each drawn for its size.
inline const std::vector<sf::Vector2u> PROGRAM_ICON_SIZES = {{16, 16}, {24, 24},   {32, 32},  {48, 48},
                                                            {64, 64}, {128, 128}, {256, 256}};
