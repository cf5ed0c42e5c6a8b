#include "app/ScreenRegistry.hpp"

#include <gtest/gtest.h>

namespace
{
// A screen that answers only its own code.
class CCodedMode : public CGameMode
{
public:
    explicit CCodedMode(int code) : m_code(code) {}
    int GetCode() override { return m_code; }

private:
    int m_code;
};

TEST(ScreenRegistryTest, EachCodeChoosesTheScreenRegisteredUnderItAndEveryOtherCodeTheMenu)
{
    CCodedMode menu(MODE_MENU);
    CCodedMode game(MODE_GAME);
    CCodedMode records(MODE_RECORDS);
    CCodedMode progress(MODE_PROGRESS);
    CCodedMode settings(MODE_SETTINGS);
    // Listed out of the order of their codes: each is found by its own code, not by its place.
    const CScreenRegistry screens(menu, {&settings, &records, &game, &progress});

    struct Case
    {
        int answer;
        CGameMode* chosen;
    };
    const Case cases[] = {
        {MODE_MENU, &menu},         {MODE_GAME, &game},  {MODE_RECORDS, &records}, {MODE_PROGRESS, &progress},
        {MODE_SETTINGS, &settings}, {5, &menu},          {-1, &menu},              {MODE_PRACTICE, &menu},
        {99, &menu},                {MODE_QUIT, &menu},  {MODE_NONE, &menu},
    };
    EXPECT_EQ(&screens.Menu(), &menu);
    for (const Case& c : cases)
        EXPECT_EQ(&screens.For(c.answer), c.chosen) << c.answer;
}
}
