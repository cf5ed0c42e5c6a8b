/*
 * Feeds hand-made SFML events to IsLeftRelease, which must look at both the event's type and its
 * button.
 */
#include "ui/ScreenParts.hpp"

#include <gtest/gtest.h>

TEST(ScreenPartsTest, OnlyAReleaseOfTheLeftButtonIsAClick)
{
    auto button = [](sf::Event::EventType type, sf::Mouse::Button which) {
        sf::Event event{};
        event.type = type;
        event.mouseButton.button = which;
        return event;
    };
    // A move carries no button: the event's data is a union, and mouseButton has a meaning only
    // for press and release events. The type alone must rule it out.
    sf::Event moved{};
    moved.type = sf::Event::MouseMoved;
    struct Case
    {
        const char* what;
        sf::Event event;
        bool click;
    };
    const Case cases[] = {
        {"left release", button(sf::Event::MouseButtonReleased, sf::Mouse::Left), true},
        {"right release", button(sf::Event::MouseButtonReleased, sf::Mouse::Right), false},
        {"middle release", button(sf::Event::MouseButtonReleased, sf::Mouse::Middle), false},
        {"left press", button(sf::Event::MouseButtonPressed, sf::Mouse::Left), false},
        {"move", moved, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsLeftRelease(&c.event), c.click);
    }
    // No event at all counts as no click.
    EXPECT_FALSE(IsLeftRelease(nullptr));
}
