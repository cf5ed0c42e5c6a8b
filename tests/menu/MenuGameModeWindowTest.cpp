#include "assets/Assets.hpp"
#include "menu/MenuGameMode.hpp"
#include "support/Places.hpp"
#include "support/ScriptedBoxes.hpp"
#include "support/ScriptedNameDialog.hpp"
#include "support/ShownCursor.hpp"
#include "support/WindowSupport.hpp"
#include "support/TestDataFolder.hpp"
#include "support/TestServices.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <tuple>
#include <vector>

namespace
{
sf::IntRect Area(const PixelRect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

const sf::IntRect PLAY = Area(Layout::MENU_PLAY);
const sf::IntRect RECORDS = Area(Layout::MENU_RECORDS);
const sf::IntRect EXIT = Area(Layout::MENU_EXIT);
const sf::IntRect ABOUT = Area(Layout::MENU_ABOUT);
const sf::IntRect PROGRESS = Area(Layout::MENU_PROGRESS);
const sf::Vector2i AWAY(300, 600); // over no button and not over the book

sf::Vector2i Centre(const sf::IntRect& area)
{
    return {area.left + area.width / 2, area.top + area.height / 2};
}

// The area with the margin that the 5 % larger hover copy reaches beyond it.
sf::IntRect WithHoverMargin(const sf::IntRect& area)
{
    const int dx = area.width * 3 / 100 + 1;
    const int dy = area.height * 3 / 100 + 1;
    return {area.left - dx, area.top - dy, area.width + 2 * dx, area.height + 2 * dy};
}

// How many pixels of the area differ between the two images.
int DifferingPixels(const sf::Image& a, const sf::Image& b, const sf::IntRect& area)
{
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (a.getPixel(x, y) != b.getPixel(x, y))
                ++count;
    return count;
}

// The channels of the picture at a point between pixel centres, blended from the four nearest pixels as a
// smoothed texture is sampled.
sf::Vector3f Sampled(const sf::Image& picture, float x, float y)
{
    const float fx = x - 0.5f;
    const float fy = y - 0.5f;
    const unsigned x0 = static_cast<unsigned>(std::floor(fx));
    const unsigned y0 = static_cast<unsigned>(std::floor(fy));
    const float ax = fx - std::floor(fx);
    const float ay = fy - std::floor(fy);
    sf::Vector3f sum;
    for (const auto& [dx, dy, weight] : {std::tuple(0u, 0u, (1 - ax) * (1 - ay)), std::tuple(1u, 0u, ax * (1 - ay)),
                                         std::tuple(0u, 1u, (1 - ax) * ay), std::tuple(1u, 1u, ax * ay)})
    {
        const sf::Color p = picture.getPixel(x0 + dx, y0 + dy);
        sum += weight * sf::Vector3f(p.r, p.g, p.b);
    }
    return sum;
}

// What the hovered button should look like: its own area of the picture, tinted (212, 212, 212), 5 % larger
// and moved up and left by 2.5 % of its size; the background picture all around it. Answers the pixels
// that differ by more than a rounding step, not counting a pixel's width along the copy's edges, where
// either neighbour may be drawn.
int HoverMismatches(const sf::Image& frame, const sf::Image& picture, const sf::IntRect& button)
{
    const float scale = 1.05f;
    const float left = static_cast<float>(button.left) - 0.025f * static_cast<float>(button.width);
    const float top = static_cast<float>(button.top) - 0.025f * static_cast<float>(button.height);
    const float right = left + scale * static_cast<float>(button.width);
    const float bottom = top + scale * static_cast<float>(button.height);
    const float tint = 212.f / 255.f;

    int mismatches = 0;
    const sf::IntRect area = WithHoverMargin(button);
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
        {
            const float cx = static_cast<float>(x) + 0.5f;
            const float cy = static_cast<float>(y) + 0.5f;
            const bool inside = left + 1 < cx && cx < right - 1 && top + 1 < cy && cy < bottom - 1;
            const bool outside = cx < left - 1 || right + 1 < cx || cy < top - 1 || bottom + 1 < cy;
            sf::Vector3f expected;
            if (inside)
                expected = tint * Sampled(picture, static_cast<float>(button.left) + (cx - left) / scale,
                                          static_cast<float>(button.top) + (cy - top) / scale);
            else if (outside)
                expected = Sampled(picture, cx, cy);
            else
                continue;
            const sf::Color shown = frame.getPixel(x, y);
            if (std::abs(shown.r - expected.x) > 3 || std::abs(shown.g - expected.y) > 3 ||
                std::abs(shown.b - expected.z) > 3)
                ++mismatches;
        }
    return mismatches;
}

std::vector<std::u16string> Lines(const std::u16string& text)
{
    std::vector<std::u16string> lines(1);
    for (char16_t c : text)
    {
        if (c == u'\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

class MenuGameModeTest : public ::testing::Test
{
protected:
    void SetUp() override { menu.Activate(&window); }
    void TearDown() override
    {
        menu.Deactivate();
        // A window must not outlive the use of the menu's cursors: closing it lets go of them.
        window.close();
    }

    // Handles the event with the pointer resting at the given point.
    int HandleWithPointerAt(sf::Vector2i pointer, const sf::Event& event)
    {
        MovePointer(window, pointer.x, pointer.y);
        return menu.HandleEvent(&event, &window);
    }

    int ClickAt(sf::Vector2i pointer)
    {
        return HandleWithPointerAt(pointer, MouseReleased(sf::Mouse::Left, pointer.x, pointer.y));
    }

    // One frame as the main loop draws it, with the pointer at the given point.
    sf::Image Frame(sf::Vector2i pointer) { return DrawFrame(menu, window, pointer); }

    CScriptedBoxes boxes;
    CScriptedNameDialog nameDialog;
    CTestDataFolder folder;
    const CTestServices services{folder, SystemClock(), boxes, nameDialog};
    sf::RenderWindow window{sf::VideoMode(200, 150), "start"};
    CMenuGameMode menu{services};
};

TEST_F(MenuGameModeTest, ActivateOpensTheMenuWindow)
{
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(window.getSize(), sf::Vector2u(850, 650));
    EXPECT_EQ(menu.GetCode(), MODE_MENU);
}

TEST_F(MenuGameModeTest, LeftReleaseAnswersByTheAreaUnderThePointerEdgesIncluded)
{
    struct Case
    {
        sf::Vector2i pointer;
        int answer;
        std::size_t aboutBoxes;
    };
    const Case cases[] = {
        {{807, 171}, MODE_GAME, 0},    // Play's bottom-right corner
        {{552, 79}, MODE_GAME, 0},     // Play's top-left corner
        {{808, 171}, MODE_MENU, 0},    // just right of Play
        {{552, 172}, MODE_MENU, 0},    // just below Play
        {{479, 258}, MODE_RECORDS, 0}, // Records' top-left corner
        {{734, 351}, MODE_RECORDS, 0}, // Records' bottom-right corner
        {{478, 300}, MODE_MENU, 0},    // just left of Records
        {{551, 440}, MODE_QUIT, 0},    // Exit's top-left corner
        {{806, 532}, MODE_QUIT, 0},    // Exit's bottom-right corner
        {{680, 439}, MODE_MENU, 0},    // just above Exit
        {{47, 28}, MODE_MENU, 1},      // the book's top-left corner opens the about box
        {{117, 133}, MODE_MENU, 1},    // the book's bottom-right corner
        {{46, 28}, MODE_MENU, 0},      // just left of the book
        {{47, 134}, MODE_MENU, 0},     // just below the book
        {{170, 30}, MODE_PROGRESS, 0}, // Progress's top-left corner
        {{420, 110}, MODE_PROGRESS, 0}, // Progress's bottom-right corner
        {{169, 70}, MODE_MENU, 0},     // just left of Progress
        {{300, 111}, MODE_MENU, 0},    // just below Progress
        {{571, 552}, MODE_SETTINGS, 0}, // Settings' top-left corner
        {{785, 608}, MODE_SETTINGS, 0}, // Settings' bottom-right corner
        {{571, 551}, MODE_MENU, 0},    // just above Settings, below Exit
        {{786, 580}, MODE_MENU, 0},    // just right of Settings
        {AWAY, MODE_MENU, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.pointer.x << ", " << c.pointer.y);
        boxes.boxes.clear();
        EXPECT_EQ(ClickAt(c.pointer), c.answer);
        EXPECT_EQ(boxes.boxes.size(), c.aboutBoxes);
    }
}

TEST_F(MenuGameModeTest, OnlyALeftReleaseActs)
{
    const sf::Event others[] = {
        MouseReleased(sf::Mouse::Right),
        MouseReleased(sf::Mouse::Middle),
        MousePressed(sf::Mouse::Left),
        KeyPressed(sf::Keyboard::Enter),
    };
    for (const sf::Vector2i pointer : {Centre(PLAY), Centre(RECORDS), Centre(EXIT), Centre(ABOUT)})
    {
        for (const sf::Event& event : others)
        {
            SCOPED_TRACE(testing::Message() << pointer.x << ", " << pointer.y << " event " << event.type);
            EXPECT_EQ(HandleWithPointerAt(pointer, event), MODE_MENU);
        }
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MenuGameModeTest, TheClickedPointIsWhereThePointerIsNotWhereTheEventSays)
{
    const sf::Vector2i exit = Centre(EXIT);
    const sf::Vector2i play = Centre(PLAY);

    EXPECT_EQ(HandleWithPointerAt(play, MouseReleased(sf::Mouse::Left, exit.x, exit.y)), MODE_GAME);
    EXPECT_EQ(HandleWithPointerAt(AWAY, MouseReleased(sf::Mouse::Left, play.x, play.y)), MODE_MENU);

    // Pressed away from the buttons, released on Play: there is no pressed state, the release decides.
    EXPECT_EQ(HandleWithPointerAt(AWAY, MousePressed(sf::Mouse::Left, AWAY.x, AWAY.y)), MODE_MENU);
    EXPECT_EQ(ClickAt(play), MODE_GAME);
}

TEST_F(MenuGameModeTest, AMissingOrClosedWindowAnswersNone)
{
    const sf::Event release = MouseReleased();
    EXPECT_EQ(menu.HandleEvent(&release, nullptr), MODE_NONE);
    EXPECT_EQ(menu.HandleEvent(nullptr, &window), MODE_MENU);

    window.close();
    EXPECT_EQ(menu.HandleEvent(&release, &window), MODE_NONE);
}

TEST_F(MenuGameModeTest, TheAboutBoxIsAnInformationBoxOwnedByTheWindow)
{
    ASSERT_EQ(ClickAt(Centre(ABOUT)), MODE_MENU);

    ASSERT_EQ(boxes.boxes.size(), 1u);
    const ShownBox& box = boxes.boxes[0];
    EXPECT_EQ(box.kind, BoxKind::Information);
    EXPECT_EQ(box.caption, u"О проекте");
    EXPECT_EQ(box.owner, window.getSystemHandle());

    const std::vector<std::u16string> lines = Lines(box.text);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], u" Кутерьмик, версия 1.0.");
    EXPECT_EQ(lines[1].rfind(u" Автор игры: ", 0), 0u);
    EXPECT_EQ(lines[2].rfind(u" Разработчик: ", 0), 0u);
    EXPECT_EQ(lines[3], u"");
    for (const std::u16string& credit : {lines[4], lines[5]})
    {
        EXPECT_EQ(credit.rfind(u"       ", 0), 0u);
        EXPECT_NE(credit[7], u' ');
        EXPECT_NE(credit.find(u"2022"), std::u16string::npos);
    }
}

TEST_F(MenuGameModeTest, TheHoverLookIsDrawnOnlyOnTheButtonUnderThePointer)
{
    menu.DrawBackground(&window);
    const sf::Image picture = CaptureWindow(window);

    struct Case
    {
        const char* where;
        sf::Vector2i pointer;
        const sf::IntRect* hovered; // null: every button looks as painted
    };
    const Case cases[] = {
        {"away", AWAY, nullptr},
        {"book", Centre(ABOUT), nullptr}, // the book has no hover look
        {"play", Centre(PLAY), &PLAY},
        {"records", Centre(RECORDS), &RECORDS},
        {"exit", Centre(EXIT), &EXIT},
        {"progress", Centre(PROGRESS), &PROGRESS},
        {"play's corner", BottomRightCorner(Layout::MENU_PLAY), &PLAY},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.where);
        const sf::Image frame = Frame(c.pointer);
        for (const sf::IntRect* button : {&PLAY, &RECORDS, &EXIT, &PROGRESS})
        {
            const sf::IntRect area = WithHoverMargin(*button);
            if (button == c.hovered)
                EXPECT_GT(DifferingPixels(frame, picture, area), area.width * area.height / 2);
            else
                EXPECT_EQ(DifferingPixels(frame, picture, area), 0);
        }
        EXPECT_EQ(DifferingPixels(frame, picture, WithHoverMargin(ABOUT)), 0);
    }
}

TEST_F(MenuGameModeTest, TheHoveredButtonIsItsOwnPictureTintedEnlargedAndCentred)
{
    sf::Texture texture;
    ASSERT_TRUE(LoadPngResource(ExecutableResources(), texture, 132));
    const sf::Image picture = texture.copyToImage();

    const struct
    {
        const char* button;
        const sf::IntRect& area;
    } cases[] = {{"play", PLAY}, {"records", RECORDS}, {"exit", EXIT}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(HoverMismatches(Frame(Centre(c.area)), picture, c.area), 0);
    }
}

TEST_F(MenuGameModeTest, TheHandCursorShowsOverEveryButtonAndTheBook)
{
    Frame(AWAY);
    const std::vector<std::uint32_t> arrow = ShownCursor();
    Frame(Centre(PLAY));
    const std::vector<std::uint32_t> hand = ShownCursor();
    ASSERT_FALSE(arrow.empty());
    ASSERT_NE(hand, arrow);

    const struct
    {
        const char* where;
        sf::Vector2i pointer;
        bool hand;
    } cases[] = {
        {"records", Centre(RECORDS), true}, {"away", AWAY, false},       {"exit", Centre(EXIT), true},
        {"book", {47, 28}, true},           {"left of the book", {46, 28}, false},
        {"play's corner", {807, 171}, true}, {"right of play", {808, 171}, false},
        {"progress", Centre(PROGRESS), true}, {"settings", {678, 580}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.where);
        Frame(c.pointer);
        EXPECT_EQ(ShownCursor(), c.hand ? hand : arrow);
    }
}

TEST_F(MenuGameModeTest, DeactivateReleasesThePictureAndActivateLoadsItAgain)
{
    const sf::Image shown = Frame(AWAY);

    menu.Deactivate();
    window.clear(sf::Color::Black);
    menu.DrawBackground(&window);
    // The background sprite has no picture left to show: its quad comes out plain white.
    EXPECT_EQ(CaptureWindow(window).getPixel(10, 10), sf::Color::White);

    menu.Activate(&window);
    EXPECT_EQ(DifferingPixels(Frame(AWAY), shown, sf::IntRect(0, 0, 850, 650)), 0);
}
}
