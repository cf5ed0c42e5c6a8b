/*
 * Checks the filter that holds back a key or button release whose press it has not seen, such as
 * the release of the Enter that closed a box. A test feeds events to Admit in order and compares
 * each answer. The filter carries its state from one event to the next, so the order of the steps
 * is part of the case. ForgetPresses clears that state.
 */
#include "platform/ReleaseFilter.hpp"
#include "support/WindowSupport.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Changing only the type is enough, since SFML keeps the key data of presses and releases in the
// same member of the event.
sf::Event KeyReleased(sf::Keyboard::Key key)
{
    sf::Event event = KeyPressed(key);
    event.type = sf::Event::KeyReleased;
    return event;
}

sf::Event Closed()
{
    sf::Event event{};
    event.type = sf::Event::Closed;
    return event;
}

constexpr bool LET_THROUGH = true;
constexpr bool LEFT_OUT = false;

// One event and the answer Admit must give to it at that point of the sequence.
struct Step
{
    sf::Event event;
    bool admitted;
};

struct Case
{
    const char* what;
    std::vector<Step> steps;
};

// A release uses up its press, so a second release is left out. A repeated key press adds nothing:
// two presses of A still allow one release. Keys and buttons are told apart, and overlapping
// buttons are each remembered. Events that are neither press nor release pass.
TEST(ReleaseFilterTest, AReleaseGoesThroughOnlyAfterItsOwnPress)
{
    const Case cases[] = {
        {"click", {{MousePressed(sf::Mouse::Left), LET_THROUGH}, {MouseReleased(sf::Mouse::Left), LET_THROUGH}}},
        {"release without press", {{MouseReleased(sf::Mouse::Left), LEFT_OUT}}},
        {"one press, one release",
         {{MousePressed(sf::Mouse::Left), LET_THROUGH},
          {MouseReleased(sf::Mouse::Left), LET_THROUGH},
          {MouseReleased(sf::Mouse::Left), LEFT_OUT}}},
        {"other button's press",
         {{MousePressed(sf::Mouse::Right), LET_THROUGH}, {MouseReleased(sf::Mouse::Left), LEFT_OUT}}},
        {"buttons overlap",
         {{MousePressed(sf::Mouse::Left), LET_THROUGH},
          {MousePressed(sf::Mouse::Right), LET_THROUGH},
          {MouseReleased(sf::Mouse::Left), LET_THROUGH},
          {MouseReleased(sf::Mouse::Right), LET_THROUGH}}},
        {"key", {{KeyPressed(sf::Keyboard::Enter), LET_THROUGH}, {KeyReleased(sf::Keyboard::Enter), LET_THROUGH}}},
        {"key repeat then one release",
         {{KeyPressed(sf::Keyboard::A), LET_THROUGH},
          {KeyPressed(sf::Keyboard::A), LET_THROUGH},
          {KeyReleased(sf::Keyboard::A), LET_THROUGH},
          {KeyReleased(sf::Keyboard::A), LEFT_OUT}}},
        {"key release without press: Enter that closed a box", {{KeyReleased(sf::Keyboard::Enter), LEFT_OUT}}},
        {"unknown key",
         {{KeyPressed(sf::Keyboard::Unknown), LET_THROUGH}, {KeyReleased(sf::Keyboard::Unknown), LET_THROUGH}}},
        {"a key press does not pair with a button release",
         {{KeyPressed(sf::Keyboard::Num0), LET_THROUGH}, {MouseReleased(sf::Mouse::Left), LEFT_OUT}}},
        {"other events", {{Closed(), LET_THROUGH}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A fresh filter for each case, so that no press is left over from the one before.
        CReleaseFilter filter;
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(filter.Admit(c.steps[i].event), c.steps[i].admitted) << "step " << i;
    }
}

TEST(ReleaseFilterTest, PressesSeenBeforeABoxDoNotPairWithReleasesAfterIt)
{
    CReleaseFilter filter;
    // ASSERT, because the rest proves nothing unless both presses were really taken in.
    ASSERT_TRUE(filter.Admit(MousePressed(sf::Mouse::Left)));
    ASSERT_TRUE(filter.Admit(KeyPressed(sf::Keyboard::Space)));

    filter.ForgetPresses();

    EXPECT_FALSE(filter.Admit(MouseReleased(sf::Mouse::Left)));
    EXPECT_FALSE(filter.Admit(KeyReleased(sf::Keyboard::Space)));
    // Forgetting drops only the past: a new press pairs with its release as usual.
    EXPECT_TRUE(filter.Admit(MousePressed(sf::Mouse::Left)));
    EXPECT_TRUE(filter.Admit(MouseReleased(sf::Mouse::Left)));
}
}
