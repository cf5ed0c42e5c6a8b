/*
 * Plays the game screen through its public calls: activate, handle events, draw, deactivate. Time
 * moves only when a test advances the clock, and message boxes are scripted, with a hook that runs
 * while a box is open. Clicks set the award and the card, while frames step the countdown on
 * offer, so many tests depend on whether a frame was drawn between two clock moves. Tests that
 * need a resource to be missing build their own services, because these are handed over when the
 * game is constructed.
 */
#include "app/MainLoop.hpp"
#include "assets/NumberText.hpp"
#include "game/GameScreenFixture.hpp"
#include "game/MainGameModeProbe.hpp"
#include "game/MissingResource.hpp"
#include "ui/Text.hpp"
#include "support/TestDataFolder.hpp"
#include "support/TestServices.hpp"

#include <optional>
#include <string>

namespace
{
const sf::Vector2i ON_MENU_BUTTON = Centre(Layout::GAME_MENU);
const sf::Vector2i ON_PAUSE_BUTTON = Centre(Layout::GAME_PAUSE);

const char16_t LEAVE_QUESTION[] = u"Вы уверены, что хотите выйти в меню?\nВаши очки будут потеряны.";

std::u16string Utf16(const sf::String& text)
{
    const auto units = text.toUtf16();
    return std::u16string(units.begin(), units.end());
}

using GamePlayTest = GameScreenTest;

TEST_F(GamePlayTest, ActivationOpensTheGameWindowAndDealsFromTheLowBitsOfTheTickCount)
{
    // The tick count lies just above 32 bits. The deal must equal that of seed 5489, which shows
    // that the upper bits are dropped before seeding.
    clock.Set((std::uint64_t{1} << 32) + 5489);
    game.Activate(&window);

    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(window.getSize(), sf::Vector2u(900, 800));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(game.GetDeal(), DealFromSeed(5489));
    EXPECT_EQ(game.GetCurrentCard(), 0u);
    EXPECT_EQ(game.GetPointsOnOffer(), 6u);
    EXPECT_EQ(game.GetScore(), 0u);
}

TEST_F(GamePlayTest, ASecondActivationDealsAfreshFromAnEmptyDeal)
{
    Start(1000);
    ClickToken(AnswerOnShow());
    ClickToken(AnswerOnShow());
    // Two seconds pass but one frame is drawn, which is enough to bring the points on offer below
    // 6. The assertions that follow make sure that card, score and countdown have all left their
    // starting values, so the reset checks below cannot pass by chance.
    clock.Advance(2000);
    DrawFrame();
    ASSERT_EQ(game.GetCurrentCard(), 2u);
    ASSERT_GT(game.GetScore(), 0u);
    ASSERT_LT(game.GetPointsOnOffer(), 6u);

    // Deactivation itself must clear the game, before the next activation deals again.
    game.Deactivate();
    EXPECT_TRUE(game.GetDeal().empty());
    EXPECT_EQ(game.GetScore(), 0u);
    EXPECT_EQ(game.GetCurrentCard(), 0u);

    Start(5489);
    EXPECT_EQ(game.GetDeal(), DealFromSeed(5489));
    EXPECT_EQ(game.GetCurrentCard(), 0u);
    EXPECT_EQ(game.GetScore(), 0u);
    EXPECT_EQ(game.GetPointsOnOffer(), 6u);
}

TEST(GameLoadTest, EachMissingPictureShowsItsErrorAndOnlyTheVitalOnesEndTheGame)
{
    struct Case
    {
        const char16_t* type;
        std::uint16_t number;
        const char16_t* text;
        const char16_t* caption;
        bool playable;
        // For a playable case this is 145, the last card sheet, which shows that loading went on
        // to the end after the error. For a vital picture it is the missing number itself, so
        // loading stopped there.
        std::uint16_t lastAsked; // later resources must not even be looked up
    };
    // Without the background or the font the game can still be played. Without the tokens or a
    // single card sheet it cannot. Sheets 139, 141 and 145 try the first, a middle and the last of
    // the range.
    const Case cases[] = {
        {u"PNG", 133, u"Ошибка загрузки фона.", u"Ошибка 6075", true, 145},
        {u"PNG", 138, u"Ошибка загрузки жетонов.", u"Ошибка 6510", false, 138},
        {u"TTF", 135, u"Ошибка загрузки текста.", u"Ошибка 1541", true, 145},
        {u"JPG", 139, u"Ошибка загрузки карт.", u"Ошибка 1287", false, 139},
        {u"JPG", 141, u"Ошибка загрузки карт.", u"Ошибка 1287", false, 141},
        {u"JPG", 145, u"Ошибка загрузки карт.", u"Ошибка 1287", false, 145},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.number);
        CTestClock clock;
        CScriptedBoxes boxes;
        CMissingResource missing(c.type, c.number);
        CScriptedNameDialog nameDialog;
        CTestDataFolder folder;
        const CTestServices services{folder, clock, boxes, nameDialog, missing};
        sf::RenderWindow window;
        std::vector<sf::WindowHandle> ownWindowDuringBoxes;
        // The handle is noted while the box is open, because a failed activation closes the window
        // afterwards and the handle can no longer be compared then.
        boxes.whileOpen = [&](const ShownBox&) { ownWindowDuringBoxes.push_back(window.getSystemHandle()); };
        CMainGameMode game{services};

        game.Activate(&window);

        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, c.text);
        EXPECT_EQ(boxes.boxes[0].caption, c.caption);
        EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Error);
        EXPECT_EQ(boxes.boxes[0].owner, ownWindowDuringBoxes[0]);
        EXPECT_NE(boxes.boxes[0].owner, sf::WindowHandle{});
        EXPECT_EQ(window.isOpen(), c.playable);
        // An unplayable screen must hold no deal at all, which is what later keeps it from reading
        // cards that were not loaded.
        EXPECT_EQ(game.GetDeal().size(), c.playable ? CARDS_PER_GAME : 0u);
        EXPECT_EQ(missing.asked.back().second, c.lastAsked);
        // With the window closed, even a left button release, the event that normally acts, must
        // answer MODE_NONE.
        if (!c.playable)
        {
            const sf::Event release = MouseReleased();
            EXPECT_EQ(game.HandleEvent(&release, &window), MODE_NONE);
        }
    }
}

// Cards from a sheet before the missing one are loaded, yet none may be shown or answered.
TEST(GameLoadTest, AScreenWithoutADealReadsNoCard)
{
    CTestClock clock;
    CScriptedBoxes boxes;
    // The last sheet is missing, so the sheets before it have already been loaded when activation
    // gives up.
    CMissingResource missing(u"JPG", 145);
    CScriptedNameDialog nameDialog;
    CTestDataFolder folder;
    const CTestServices services{folder, clock, boxes, nameDialog, missing};
    sf::RenderWindow window;
    CMainGameMode game{services};
    game.Activate(&window);
    ASSERT_FALSE(window.isOpen());
    // Drawing into the closed window must do no harm, although there is no current card to draw.
    game.DrawBackground(&window);
    game.Draw(&window);

    // A window of the same size is opened by hand so that the clicks really land on the tokens.
    // Otherwise the closed window alone would explain why nothing happens, and the empty deal
    // would go untested.
    window.create(sf::VideoMode(900, 800), "reopened", sf::Style::Titlebar);
    for (const TokenArea& token : TOKEN_AREAS)
    {
        MovePointer(window, Centre(token.rect).x, Centre(token.rect).y);
        const sf::Event release = MouseReleased();
        EXPECT_EQ(game.HandleEvent(&release, &window), MODE_GAME);
    }
    game.DrawBackground(&window);
    game.Draw(&window);
    // Without a deal a click is neither right nor wrong, so there is no beep and no score.
    EXPECT_TRUE(boxes.beeps.empty());
    EXPECT_EQ(game.GetScore(), 0u);
}

TEST(GameLoadTest, AFailedActivationEndsTheRunAsAClosedWindow)
{
    CTestClock clock;
    CScriptedBoxes boxes;
    // The token picture is vital, so activation shows its error and closes the window, and the
    // loop must then end with the same exit code as when a player closes it.
    CMissingResource missing(u"PNG", 138);
    CScriptedNameDialog nameDialog;
    CTestDataFolder folder;
    const CTestServices services{folder, clock, boxes, nameDialog, missing};
    sf::RenderWindow window;
    CMainGameMode game{services};
    CGameWindowInput gameWindow(window);
    CWindowEventSource events;

    // The game is the run's first screen.
    EXPECT_EQ(RunMainLoop(gameWindow, CScreenRegistry(game), events, services.settings), EXIT_WINDOW_CLOSED);
    // One box means that the loop did not activate the failed screen a second time.
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(GamePlayTest, ACorrectAnswerEarnsLessTheLongerItTookButAtLeastOnePoint)
{
    Start();
    struct Case
    {
        std::uint64_t elapsed;
        std::uint32_t award;
    };
    // The award is 6000 minus the milliseconds taken, but never below 1000: 4999 ms earns 1001,
    // 5000 ms earns 1000, and ten minutes still earn 1000.
    const Case cases[] = {{0, 6000}, {4999, 1001}, {5000, 1000}, {2500, 3500}, {1, 5999}, {600'000, 1000}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.elapsed);
        // The cases share one game, so each award is measured as a difference. A card's time runs
        // from the answer before it, so earlier waits do not count against it.
        const std::uint32_t before = game.GetScore();
        const std::uint32_t card = game.GetCurrentCard();
        clock.Advance(c.elapsed);
        EXPECT_EQ(ClickToken(AnswerOnShow()), MODE_GAME);
        EXPECT_EQ(game.GetScore() - before, c.award);
        EXPECT_EQ(game.GetCurrentCard(), card + 1);
    }
    EXPECT_TRUE(boxes.beeps.empty());
}

TEST_F(GamePlayTest, AWrongAnswerCostsTwoAndAHalfPointsOnlyWhenTheScoreAllowsAndAlwaysBeeps)
{
    struct Case
    {
        std::uint64_t firstAnswerTime;
        std::uint32_t scoreBefore;
        std::uint32_t scoreAfter;
    };
    // The penalty of 2500 is taken only from a score of at least 2500. A first answer after 3501
    // ms leaves 2499, which stays untouched, while one after 3500 ms leaves 2500, which drops to
    // 0. From 6000 the score falls to 3500.
    const Case cases[] = {{0, 0, 0}, {3501, 2499, 2499}, {3500, 2500, 0}, {0, 6000, 3500}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.scoreBefore);
        boxes.beeps.clear();
        Start();
        if (c.scoreBefore > 0)
        {
            clock.Advance(c.firstAnswerTime);
            ClickToken(AnswerOnShow());
        }
        ASSERT_EQ(game.GetScore(), c.scoreBefore);
        // The second and the frame bring the points on offer down to 5. If the wrong answer
        // restarted the countdown, the 6 would be noticed below.
        clock.Advance(1000);
        DrawFrame();
        const std::uint32_t card = game.GetCurrentCard();
        const std::uint32_t onOffer = game.GetPointsOnOffer();

        EXPECT_EQ(ClickToken(OtherObject(AnswerOnShow())), MODE_GAME);
        EXPECT_EQ(game.GetScore(), c.scoreAfter);
        EXPECT_EQ(boxes.beeps, std::vector<BeepKind>{BeepKind::Error});
        EXPECT_EQ(game.GetCurrentCard(), card);
        EXPECT_EQ(game.GetPointsOnOffer(), onOffer);

        // The card's clock kept running through the wrong answer.
        ClickToken(AnswerOnShow());
        // The right answer comes 1000 ms after the card appeared, so it adds 5000. Had the wrong
        // answer restarted the card's time, it would add 6000.
        EXPECT_EQ(game.GetScore(), c.scoreAfter + 5000);
        game.Deactivate();
    }
}

TEST_F(GamePlayTest, ThePointsOnOfferCountDownOncePerSecondToOne)
{
    Start();
    struct Step
    {
        std::uint64_t advance;
        std::uint32_t onOffer;
    };
    // The step comes at exactly 1000 ms: 999 ms leaves 6, and one more millisecond gives 5. At 1
    // the countdown stops, however long the wait.
    const Step steps[] = {{0, 6},    {999, 6}, {1, 5},    {1000, 4}, {999, 4}, {1, 3},
                          {1000, 2}, {1000, 1}, {1000, 1}, {60'000, 1}};
    std::uint64_t sinceStart = 0;
    for (const Step& step : steps)
    {
        sinceStart += step.advance;
        SCOPED_TRACE(sinceStart);
        clock.Advance(step.advance);
        DrawFrame();
        EXPECT_EQ(game.GetPointsOnOffer(), step.onOffer);
    }

    ClickToken(AnswerOnShow());
    EXPECT_EQ(game.GetPointsOnOffer(), 6u);
    // More than a minute has passed since the start, yet 999 ms after the answer is still too
    // early for a step. A countdown not restarted by the answer would already have stepped.
    clock.Advance(999);
    DrawFrame();
    EXPECT_EQ(game.GetPointsOnOffer(), 6u) << "the next card's countdown starts at its answer";
}

TEST_F(GamePlayTest, TheScreenChangesByItselfWhenTheCountdownStepsAndUntilTheStepIsOnScreen)
{
    Start();
    struct Step
    {
        std::uint64_t advance;
        int frames;              // drawn after the clock moved
        std::uint64_t changeIn;  // what the screen then says of its next change
    };
    // A frame writes the current number into its text first and steps the countdown after that.
    // The answer is therefore 0 while the screen is behind the number or a step is due, and
    // otherwise the time left. After the 5000 ms wait a full 1000 remains, so the next second is
    // counted from the frame that took the step and missed seconds are not made up.
    const Step steps[] = {
        {0, 0, 0},                      // nothing drawn yet
        {0, 1, 1000},                   // 6 on screen, 5 due in a second
        {400, 0, 600},
        {600, 0, 0},                    // due
        {0, 1, 0},                      // that frame took the step: 5 is not on screen yet
        {0, 1, 1000},                   // now it is
        {5000, 1, 0},                   // after a long wait, one step only, still to be shown
        {0, 1, 1000},                   // 4
        {1000, 2, 1000},                // 3
        {1000, 2, 1000},                // 2
        {1000, 2, NO_CHANGE_OF_ITS_OWN}, // 1 on screen: nothing more comes by itself
        {60'000, 1, NO_CHANGE_OF_ITS_OWN},
    };
    std::uint64_t sinceStart = 0;
    for (const Step& step : steps)
    {
        sinceStart += step.advance;
        SCOPED_TRACE(sinceStart);
        clock.Advance(step.advance);
        for (int frame = 0; frame < step.frames; ++frame)
            DrawFrame();
        EXPECT_EQ(game.NextChangeIn(), step.changeIn) << game.GetPointsOnOffer() << " on offer";
    }

    // The long wait left 1 on screen, while the answer has set the number back to 6, so a redraw
    // is needed at once.
    ClickToken(AnswerOnShow());
    EXPECT_EQ(game.NextChangeIn(), 0u) << "the next card's 6 is still to be drawn";
    DrawFrame();
    EXPECT_EQ(game.NextChangeIn(), 1000u);
}

TEST_F(GamePlayTest, AfterATenSecondPauseTheCountdownStepsOnceWhileTheAwardIsOnePoint)
{
    Start();
    DrawFrame();
    // Ten seconds pass while the pause box is open. Neither the countdown nor the card's time is
    // stopped by it.
    boxes.whileOpen = [&](const ShownBox&) { clock.Advance(10'000); };

    EXPECT_EQ(ClickAt(ON_PAUSE_BUTTON), MODE_GAME);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, u"Пауза!");
    EXPECT_EQ(boxes.boxes[0].caption, u"Кутерьмик");
    EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Plain);
    EXPECT_EQ(boxes.boxes[0].owner, window.getSystemHandle());
    EXPECT_EQ(game.GetPointsOnOffer(), 6u);

    // Only a frame steps the countdown, so it still stood at 6 when the box closed. This frame
    // takes it to 5, and the next one stays there because the clock has not moved since.
    DrawFrame();
    EXPECT_EQ(game.GetPointsOnOffer(), 5u);
    DrawFrame();
    EXPECT_EQ(game.GetPointsOnOffer(), 5u);

    boxes.whileOpen = nullptr;
    // The award follows the real time, not the 5 on offer: 10000 ms is past the limit, so the
    // answer earns the minimum of 1000.
    ClickToken(AnswerOnShow());
    EXPECT_EQ(game.GetScore(), 1000u);
}

TEST_F(GamePlayTest, TokensAreHitUpToAndIncludingTheirEdges)
{
    struct Case
    {
        sf::Vector2i point;
        std::optional<ObjectCode> chosen;
    };
    // A token covers its left edge up to and including left + 140: the ghost starts at 190, so 330
    // is a hit and 331 is not. The misses lie just past an edge: to the right of the ghost, the
    // armchair and the bottle, above the ghost and below the book.
    const Case cases[] = {
        {{190, 370}, ObjectCode::Ghost},    {{330, 510}, ObjectCode::Ghost},   {{60, 210}, ObjectCode::Mouse},
        {{200, 350}, ObjectCode::Mouse},    {{20, 370}, ObjectCode::Armchair}, {{160, 510}, ObjectCode::Armchair},
        {{350, 370}, ObjectCode::Bottle},   {{490, 510}, ObjectCode::Bottle},  {{270, 210}, ObjectCode::Book},
        {{410, 350}, ObjectCode::Book},     {{331, 440}, std::nullopt},        {{161, 440}, std::nullopt},
        {{260, 369}, std::nullopt},         {{491, 510}, std::nullopt},        {{340, 351}, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        boxes.beeps.clear();
        // The first card is answered by the token that should be chosen: a hit answers it, any other token beeps.
        if (c.chosen)
            StartWithFirstAnswer(*c.chosen);
        else
            Start();

        EXPECT_EQ(ClickAt(c.point), MODE_GAME);
        EXPECT_EQ(game.GetCurrentCard(), c.chosen ? 1u : 0u);
        EXPECT_TRUE(boxes.beeps.empty());
        EXPECT_TRUE(boxes.boxes.empty());
        game.Deactivate();
    }
}

TEST_F(GamePlayTest, OnlyALeftButtonReleaseCounts)
{
    Start();
    // The pointer rests on the right answer, so if one of these events were taken for a click, the
    // card would change.
    MovePointer(window, TokenCentre(AnswerOnShow()).x, TokenCentre(AnswerOnShow()).y);
    sf::Event moved{};
    moved.type = sf::Event::MouseMoved;
    const sf::Event others[] = {MousePressed(sf::Mouse::Left), MouseReleased(sf::Mouse::Right),
                                MouseReleased(sf::Mouse::Middle), KeyPressed(sf::Keyboard::Space), moved};
    for (const sf::Event& event : others)
        EXPECT_EQ(game.HandleEvent(&event, &window), MODE_GAME) << event.type;

    // On the menu button, a release that counted would open the leave question, which the box
    // check below would catch.
    MovePointer(window, ON_MENU_BUTTON.x, ON_MENU_BUTTON.y);
    const sf::Event rightRelease = MouseReleased(sf::Mouse::Right);
    EXPECT_EQ(game.HandleEvent(&rightRelease, &window), MODE_GAME);

    EXPECT_EQ(game.GetCurrentCard(), 0u);
    EXPECT_EQ(game.GetScore(), 0u);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(boxes.beeps.empty());
}

TEST_F(GamePlayTest, TheClickIsWhereThePointerIsNotWhereTheEventSays)
{
    Start();
    const sf::Vector2i answer = TokenCentre(AnswerOnShow());
    // The point (600, 700) is on no token, while the event claims the answer's position. The game
    // must ask the window where the pointer is, so nothing is chosen.
    MovePointer(window, 600, 700);
    const sf::Event onAnswer = MouseReleased(sf::Mouse::Left, answer.x, answer.y);
    EXPECT_EQ(game.HandleEvent(&onAnswer, &window), MODE_GAME);
    EXPECT_EQ(game.GetCurrentCard(), 0u);

    EXPECT_EQ(ClickAt(answer), MODE_GAME);
    EXPECT_EQ(game.GetCurrentCard(), 1u);
}

TEST_F(GamePlayTest, LeavingWithOkAnswersTheMenuAndTheNextGameStartsFromNothing)
{
    Start();
    ClickToken(AnswerOnShow());
    ASSERT_GT(game.GetScore(), 0u);
    // The scripted answer true stands for OK in the leave question.
    boxes.answers = {true};

    EXPECT_EQ(ClickAt(ON_MENU_BUTTON), MODE_MENU);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, LEAVE_QUESTION);
    EXPECT_EQ(boxes.boxes[0].caption, u"Кутерьмик");
    EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Question);
    EXPECT_EQ(boxes.boxes[0].owner, window.getSystemHandle());

    game.Deactivate();
    // Another seed than the first game's, so a deal left over from that game would not pass for
    // the new one.
    Start(1000);
    EXPECT_EQ(game.GetScore(), 0u);
    EXPECT_EQ(game.GetCurrentCard(), 0u);
    EXPECT_EQ(game.GetDeal(), DealFromSeed(1000));
}

TEST_F(GamePlayTest, LeavingWithCancelGoesOnWithTheSameCardAndClock)
{
    Start();
    clock.Advance(2000);
    boxes.answers = {false};

    EXPECT_EQ(ClickAt(ON_MENU_BUTTON), MODE_GAME);
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(game.GetCurrentCard(), 0u);

    // The card's time still counts from its start: 6000 - 2000 = 4000. A time restarted by the box
    // would give 6000.
    ClickToken(AnswerOnShow());
    EXPECT_EQ(game.GetScore(), 4000u);
}

// The click that opened a box belongs to the box: wherever closing the box leaves the pointer, even
// on a token, that click chooses no token, scores nothing and costs nothing.
TEST_F(GamePlayTest, AClickThatOpensABoxNeverAnswersTheCard)
{
    struct Case
    {
        const char* what;
        sf::Vector2i button;
        bool ok;
        bool rightToken;
        // Pausing or cancelling stays in the game, and only a confirmed leave answers the menu,
        // whatever token lies under the pointer.
        int result;
    };
    const Case cases[] = {
        {"pause, closed over the right token", ON_PAUSE_BUTTON, true, true, MODE_GAME},
        {"pause, closed over a wrong token", ON_PAUSE_BUTTON, true, false, MODE_GAME},
        {"leave cancelled over the right token", ON_MENU_BUTTON, false, true, MODE_GAME},
        {"leave cancelled over a wrong token", ON_MENU_BUTTON, false, false, MODE_GAME},
        {"leave confirmed over the right token", ON_MENU_BUTTON, true, true, MODE_MENU},
        {"leave confirmed over a wrong token", ON_MENU_BUTTON, true, false, MODE_MENU},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        boxes.beeps.clear();
        Start();
        const ObjectCode answer = AnswerOnShow();
        const sf::Vector2i target = TokenCentre(c.rightToken ? answer : OtherObject(answer));
        boxes.answers = {c.ok};
        // The pointer moves onto the token while the box is open. If the game read the position
        // again after the box closed, the same click would answer the card or beep.
        boxes.whileOpen = [&](const ShownBox&) { MovePointer(window, target.x, target.y); };

        EXPECT_EQ(ClickAt(c.button), c.result);
        EXPECT_EQ(game.GetCurrentCard(), 0u);
        EXPECT_EQ(game.GetScore(), 0u);
        EXPECT_TRUE(boxes.beeps.empty());

        // The next click on the token is an answer again.
        if (c.result == MODE_GAME)
        {
            // The pointer is already on the token, so a bare release is enough. The right token
            // moves on to the next card, and a wrong one beeps once and keeps the card.
            const sf::Event release = MouseReleased();
            EXPECT_EQ(game.HandleEvent(&release, &window), MODE_GAME);
            EXPECT_EQ(game.GetCurrentCard(), c.rightToken ? 1u : 0u);
            EXPECT_EQ(boxes.beeps.size(), c.rightToken ? 0u : 1u);
        }
        game.Deactivate();
    }
}

TEST_F(GamePlayTest, TheCardIsCoveredAndShownCoveredBeforeEitherBoxAsks)
{
    const sf::IntRect cover(508, 191, 278, 391);
    for (const sf::Vector2i button : {ON_MENU_BUTTON, ON_PAUSE_BUTTON})
    {
        SCOPED_TRACE(button.x);
        Start();
        // The uncovered card is drawn and displayed first, so the white found later can come only
        // from the click.
        DrawFrame();
        window.display();
        std::optional<sf::Image> shown;
        boxes.answers = {false};
        // The picture has to be taken while the box is open, since the click is over only after
        // the box has closed. The value stays empty if no box opened, which the assertion below
        // reports before any pixel is read.
        boxes.whileOpen = [&](const ShownBox&) { shown = CaptureWindow(window); };

        ClickAt(button);
        ASSERT_TRUE(shown.has_value());
        // One pixel of another colour inside the cover area would mean that part of the card can
        // still be studied while its time is supposedly interrupted.
        int notWhite = 0;
        for (int y = cover.top; y < cover.top + cover.height; ++y)
        {
            for (int x = cover.left; x < cover.left + cover.width; ++x)
                notWhite += shown->getPixel(x, y) != sf::Color::White;
        }
        EXPECT_EQ(notWhite, 0);
        game.Deactivate();
    }
}

TEST_F(GamePlayTest, AWholeGameOfTwentyFiveCardsIsPlayedToTheEnd)
{
    // The score qualifies because no records are stored, so the name dialog comes up at the end.
    // It is dismissed, and the game still leads to the records.
    nameDialog.steps = {{false, u""}};
    Start(1000);
    std::uint32_t expected = 0;
    for (std::uint32_t played = 0; played < CARDS_PER_GAME; ++played)
    {
        SCOPED_TRACE(played);
        DrawFrame();
        EXPECT_EQ(Utf16(CMainGameModeProbe::CardsLeft(game).getString()),
                  u"осталось карт: " + UInt64ToWString(CARDS_PER_GAME - played));
        EXPECT_EQ(CMainGameModeProbe::Score(game).getString(), UIntToString(expected / 1000));
        ASSERT_EQ(game.GetCurrentCard(), played);

        // Each card takes 250 ms longer than the one before. Card 19 takes 4750 ms and earns 1250,
        // and from card 20 on, at 5000 ms or more, the award stays at 1000. The total is 77500.
        const std::uint64_t elapsed = played * 250;
        clock.Advance(elapsed);
        expected += elapsed < 5000 ? 6000 - static_cast<std::uint32_t>(elapsed) : 1000;
        const int result = ClickToken(CARD_ANSWERS[game.GetDeal()[played]]);

        EXPECT_EQ(game.GetScore(), expected);
        EXPECT_EQ(result, played + 1 < CARDS_PER_GAME ? MODE_GAME : MODE_RECORDS);
    }
    // The last answer does not move past the deal: the index stays at 24, so the final frame still
    // has a card to draw and shows 25 - 24 = 1 card left.
    EXPECT_EQ(game.GetCurrentCard(), 24u);
    EXPECT_TRUE(boxes.beeps.empty());

    DrawFrame();
    EXPECT_EQ(Utf16(CMainGameModeProbe::CardsLeft(game).getString()), u"осталось карт: 1");
    EXPECT_EQ(CMainGameModeProbe::Score(game).getString(), UIntToString(expected / 1000));
}
}
