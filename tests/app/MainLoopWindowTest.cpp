/*
 * Runs the real main loop against scripted screens and scripted input, and checks the exit code,
 * the order of calls on the screens and the sleeps between frames. A test fills in the events for
 * each visit to a screen and that screen's answers. On activation the screen re-creates the shared
 * window and queues its events under the new native handle, and the event source hands them to the
 * loop only while that handle is current. All screens write to one shared log, so its order shows
 * which screen was left before which was entered.
 */
#include "app/MainLoop.hpp"
#include "support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
constexpr int CLOSE_REQUEST = -1000; // stands for the window's close button in a script

// Events queued for one particular native window: once that window is re-created they are gone,
// as the queue of a destroyed window is. With nothing left for a while it closes the window,
// so every run ends.
class CScriptedEvents : public CEventSource
{
public:
    // Ties the event to the window's native handle at the moment of the call, so the window must
    // already have been created for the visit the event belongs to.
    void Queue(const sf::RenderWindow& window, int key)
    {
        sf::Event event{};
        if (key == CLOSE_REQUEST)
        {
            event.type = sf::Event::Closed;
        }
        else
        {
            event.type = sf::Event::KeyPressed;
            event.key.code = static_cast<sf::Keyboard::Key>(key);
        }
        m_queue.push_back({window.getSystemHandle(), event});
    }

    // Hands out the oldest event that belongs to the current native window. Returning false tells
    // the loop that nothing is pending, and the fourth such answer since the last restart also
    // closes the window.
    bool PollEvent(CGameWindowInput& gameWindow, sf::Event& event) override
    {
        sf::RenderWindow& window = gameWindow.Window();
        while (!m_queue.empty())
        {
            const Pending pending = m_queue.front();
            m_queue.pop_front();
            // Events of a window that has since been re-created are dropped here for good, not
            // kept for later.
            if (pending.window != window.getSystemHandle())
                continue;
            event = pending.event;
            return true;
        }
        // The count runs on over the whole run and is not reset by a delivered event: empty polls
        // one to three leave the window open, the fourth closes it. This is what ends a script
        // without a close request.
        if (++m_emptyPolls > 3)
            window.close();
        return false;
    }

    // Returns at once instead of sleeping, so no test spends real time here. The requested time is
    // noted before the hook runs, and an event queued by the hook is there for the next poll.
    void WaitForEvent(CGameWindowInput&, std::uint64_t milliseconds) override
    {
        waits.push_back(milliseconds);
        if (onWait)
            onWait();
    }

    // Starts a run over: no waits yet, and the window is left open until the script closes it.
    void Restart()
    {
        // The hook and the queue are kept; events still queued for an earlier window are skipped
        // by their handle when polled.
        waits.clear();
        m_emptyPolls = 0;
    }

    std::vector<std::uint64_t> waits; // what the loop asked each wait for
    std::function<void()> onWait;     // what a test does while the loop sleeps

private:
    struct Pending
    {
        sf::WindowHandle window;
        sf::Event event;
    };
    std::deque<Pending> m_queue;
    int m_emptyPolls = 0;
};

// A screen that writes down every call it gets, opens a fresh window on each activation as the
// real screens do, queues the events that a test scripted for that window, and answers them from a table.
class CRecordingMode : public CGameMode
{
public:
    CRecordingMode(int code, std::vector<std::string>& log, CScriptedEvents& events)
        : m_code(code), m_log(log), m_events(events)
    {
    }

    // The window is created before anything is queued, because each event takes the handle the
    // window has at that moment. One script entry is used up per activation; a visit beyond the
    // script gets no events.
    void Activate(sf::RenderWindow* window) override
    {
        Write("activate");
        window->create(sf::VideoMode(160, 120), "test", sf::Style::Titlebar);
        handles.push_back(window->getSystemHandle());
        if (!eventsPerVisit.empty())
        {
            for (int key : eventsPerVisit.front())
                m_events.Queue(*window, key);
            eventsPerVisit.pop_front();
        }
    }
    void Deactivate() override { Write("deactivate"); }
    void DrawBackground(sf::RenderWindow*) override { Write("background"); }
    void Draw(sf::RenderWindow*) override { Write("draw"); }
    int HandleEvent(const sf::Event* event, sf::RenderWindow*) override
    {
        // Logged before the hook and the answer, so the entry stands ahead of whatever the event
        // sets off. A close request has no entry of this kind in the expected logs: the loop deals
        // with it itself.
        Write("event " + std::to_string(event->key.code));
        if (onEvent)
            onEvent();
        const auto answer = answers.find(event->key.code);
        // A key without an entry answers the screen's own code, which means staying on this
        // screen.
        return answer == answers.end() ? m_code : answer->second;
    }
    int GetCode() override { return m_code; }
    std::uint64_t NextChangeIn() override { return changeIn; }

    std::uint64_t changeIn = NO_CHANGE_OF_ITS_OWN; // what the screen says of its own next change
    std::function<void()> onEvent;                  // what handling an event does besides answering
    std::deque<std::vector<int>> eventsPerVisit; // the events waiting in the window of each activation
    std::map<int, int> answers;                  // key of an event -> the answer to it; else the own code
    std::vector<sf::WindowHandle> handles;       // the native window of each activation

private:
    void Write(const std::string& what) { m_log.push_back(std::to_string(m_code) + " " + what); }

    int m_code;
    std::vector<std::string>& m_log;
    CScriptedEvents& m_events;
};

class MainLoopTest : public ::testing::Test
{
protected:
    int Run()
    {
        // The menu is passed apart from the others since it is also the screen chosen for a code
        // that none of them has.
        return RunMainLoop(gameWindow, CScreenRegistry(menu, {&game, &records, &progress, &practice}), events,
                           folder.SettingsFile());
    }

    // The log without the per-frame drawing calls.
    std::vector<std::string> Transitions() const
    {
        std::vector<std::string> result;
        // How many frames are drawn depends on the polling, so tests that care only about switches
        // compare the log without them.
        std::copy_if(log.begin(), log.end(), std::back_inserter(result), [](const std::string& line) {
            return line.find("background") == std::string::npos && line.find("draw") == std::string::npos;
        });
        return result;
    }

    // The order of these members matters: the screens keep references to the log and the event
    // source, and the game window is built from the window, so those must be constructed first and
    // destroyed last.
    std::vector<std::string> log;
    CTestDataFolder folder;
    CScriptedEvents events;
    sf::RenderWindow window{sf::VideoMode(160, 120), "start"};
    CGameWindowInput gameWindow{window};
    CRecordingMode menu{MODE_MENU, log, events};
    CRecordingMode game{MODE_GAME, log, events};
    CRecordingMode records{MODE_RECORDS, log, events};
    CRecordingMode progress{MODE_PROGRESS, log, events};
    CRecordingMode practice{MODE_PRACTICE, log, events};
};

TEST_F(MainLoopTest, CloseRequestEndsWithFourWithoutDeactivateAndPollsNoFurther)
{
    // Key 7 waits behind the close request in the same window; its absence from the log shows that
    // polling stopped at the request. The frame is still drawn once, and no deactivation follows.
    menu.eventsPerVisit = {{CLOSE_REQUEST, 7}};

    EXPECT_EQ(Run(), 4);
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(log, (std::vector<std::string>{"1 activate", "1 background", "1 draw"}));
}

TEST_F(MainLoopTest, CloseRequestOnAnotherScreenEndsTheSameWay)
{
    menu.eventsPerVisit = {{1}};
    menu.answers[1] = MODE_RECORDS;
    records.eventsPerVisit = {{CLOSE_REQUEST}};

    EXPECT_EQ(Run(), 4);
    EXPECT_EQ(Transitions(), (std::vector<std::string>{"1 activate", "1 event 1", "1 deactivate", "3 activate"}));
}

TEST_F(MainLoopTest, QuitClosesDeactivatesAndEndsWithZeroWithoutAnotherFrame)
{
    // Key 2 must never reach the screen once key 1 has answered quit. The full log is compared, so
    // a frame drawn after the answer would fail the test too.
    menu.eventsPerVisit = {{1, 2}};
    menu.answers[1] = MODE_QUIT;

    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(log, (std::vector<std::string>{"1 activate", "1 event 1", "1 deactivate"}));
}

TEST_F(MainLoopTest, NoneDeactivatesAndEndsWithMinus101LeavingTheWindowOpen)
{
    menu.eventsPerVisit = {{1}};
    menu.answers[1] = MODE_GAME;
    game.eventsPerVisit = {{2}};
    game.answers[2] = MODE_NONE;

    EXPECT_EQ(Run(), -101);
    // Unlike quitting, this answer leaves the window as it is, even though the screen is
    // deactivated in both cases.
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(Transitions(), (std::vector<std::string>{"1 activate", "1 event 1", "1 deactivate", "2 activate",
                                                       "2 event 2", "2 deactivate"}));
}

TEST_F(MainLoopTest, OwnCodeChangesNothingAndAllPendingEventsComeBeforeTheFrame)
{
    // Keys 3 and 5 fall back to the screen's own code, while 4 gives the same code through the
    // table; both ways must count as no change. The single handle at the end proves that the menu
    // was not activated again.
    menu.eventsPerVisit = {{3, 4, 5}};
    menu.answers[4] = MODE_MENU;

    EXPECT_EQ(Run(), 4);
    // Guards the range below, which takes the first six entries; the frames that follow until the
    // script runs dry are not compared.
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 6),
              (std::vector<std::string>{"1 activate", "1 event 3", "1 event 4", "1 event 5", "1 background",
                                        "1 draw"}));
    EXPECT_EQ(menu.handles.size(), 1u);
}

TEST_F(MainLoopTest, SixOpensTheProgressScreenWhoseAnswersOfOneOrFiveLeadBackToTheMenu)
{
    // The registry has no screen for 5, so it falls back to the menu, just as the menu's own code
    // leads there. Key 2 has no answer and keeps the progress screen open until key 3.
    for (int back : {MODE_MENU, 5})
    {
        SCOPED_TRACE(back);
        log.clear();
        menu.eventsPerVisit = {{1}, {CLOSE_REQUEST}};
        menu.answers[1] = MODE_PROGRESS;
        progress.eventsPerVisit = {{2, 3}};
        progress.answers[3] = back;
        // The round before ended with the window closed, so each round opens it again.
        window.create(sf::VideoMode(160, 120), "start");

        EXPECT_EQ(Run(), 4);
        EXPECT_EQ(Transitions(), (std::vector<std::string>{"1 activate", "1 event 1", "1 deactivate", "6 activate",
                                                           "6 event 2", "6 event 3", "6 deactivate", "1 activate"}));
    }
}

TEST_F(MainLoopTest, SevenOpensThePracticeScreenFromTheProgressScreenAndSixLeadsBackToIt)
{
    menu.eventsPerVisit = {{1}, {CLOSE_REQUEST}};
    menu.answers[1] = MODE_PROGRESS;
    // Two visits are scripted: the first leaves for practice with key 2, the second, after
    // practice, returns to the menu with key 4.
    progress.eventsPerVisit = {{2}, {4}};
    progress.answers[2] = MODE_PRACTICE;
    progress.answers[4] = MODE_MENU;
    practice.eventsPerVisit = {{3}};
    practice.answers[3] = MODE_PROGRESS;

    EXPECT_EQ(Run(), 4);
    EXPECT_EQ(Transitions(),
              (std::vector<std::string>{"1 activate", "1 event 1", "1 deactivate", "6 activate", "6 event 2",
                                        "6 deactivate", "7 activate", "7 event 3", "7 deactivate", "6 activate",
                                        "6 event 4", "6 deactivate", "1 activate"}));
}

TEST_F(MainLoopTest, AnswersOutsideTheCodesReactivateTheMenuInANewWindow)
{
    // These codes lead from the menu to the menu, yet count as a switch: it is deactivated and
    // activated again. Only its own code, 1, would leave it running.
    for (int answer : {5, -1, 99})
    {
        SCOPED_TRACE(answer);
        log.clear();
        menu.handles.clear();
        menu.eventsPerVisit = {{1}, {CLOSE_REQUEST}};
        menu.answers[1] = answer;
        window.create(sf::VideoMode(160, 120), "start");

        EXPECT_EQ(Run(), 4);
        EXPECT_EQ(Transitions(), (std::vector<std::string>{"1 activate", "1 event 1", "1 deactivate", "1 activate"}));
        ASSERT_EQ(menu.handles.size(), 2u);
        EXPECT_NE(menu.handles[0], menu.handles[1]);
    }
}

TEST_F(MainLoopTest, EachCodeActivatesItsScreenAfterTheOldOneLeaves)
{
    // The path is 1, 2, 3 and back to 1, and in the log each deactivation stands before the next
    // activation.
    menu.eventsPerVisit = {{1}, {CLOSE_REQUEST}};
    menu.answers[1] = MODE_GAME;
    game.eventsPerVisit = {{2}};
    game.answers[2] = MODE_RECORDS;
    records.eventsPerVisit = {{3}};
    records.answers[3] = MODE_MENU;

    EXPECT_EQ(Run(), 4);
    EXPECT_EQ(Transitions(),
              (std::vector<std::string>{"1 activate", "1 event 1", "1 deactivate", "2 activate", "2 event 2",
                                        "2 deactivate", "3 activate", "3 event 3", "3 deactivate", "1 activate"}));
}

TEST_F(MainLoopTest, EventsLeftInTheOldWindowAfterASwitchAreDropped)
{
    // Keys 8 and 9 are queued for the menu's first window. Key 1 switches to the game, whose
    // activation re-creates the window, so both are skipped and only key 2 arrives. No close is
    // scripted; the run ends through the empty polls.
    menu.eventsPerVisit = {{1, 8, 9}};
    menu.answers[1] = MODE_GAME;
    game.eventsPerVisit = {{2}};

    EXPECT_EQ(Run(), 4);
    EXPECT_EQ(Transitions(),
              (std::vector<std::string>{"1 activate", "1 event 1", "1 deactivate", "2 activate", "2 event 2"}));
}

TEST_F(MainLoopTest, OnlyTheEconomicalFrameModeSleepsAfterAFrameAndForAsLongAsTheScreenSays)
{
    struct Case
    {
        FrameMode frames;
        std::uint64_t changeIn;
        bool waits;
    };
    // A change due in 0 ms still makes one wait, of length 0, and a screen without a change of its
    // own has its constant passed on as it is. In the fast mode the screen's value plays no part.
    const Case cases[] = {
        {FrameMode::Fast, NO_CHANGE_OF_ITS_OWN, false},
        {FrameMode::Fast, 250, false},
        {FrameMode::Economical, NO_CHANGE_OF_ITS_OWN, true},
        {FrameMode::Economical, 250, true},
        {FrameMode::Economical, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.frames == FrameMode::Fast ? "fast, " : "economical, ") << c.changeIn);
        ASSERT_TRUE(folder.SettingsFile().Save(Settings{ColourSet::Standard, ExplainedAnswers::All, c.frames}));
        // Without this, the waits and empty polls of earlier cases would add up and spoil the
        // comparison or close the window early.
        events.Restart();
        menu.changeIn = c.changeIn;
        window.create(sf::VideoMode(160, 120), "start");
        // The player closes the window while the loop sleeps.
        events.onWait = [&] { events.Queue(window, CLOSE_REQUEST); };

        EXPECT_EQ(Run(), 4);
        // Exactly one wait is expected, because the close request queued during it ends the run at
        // the next poll. In the fast cases the hook never runs, and the empty polls end the run.
        if (c.waits)
            EXPECT_EQ(events.waits, (std::vector<std::uint64_t>{c.changeIn}));
        else
            EXPECT_TRUE(events.waits.empty());
    }
}

TEST_F(MainLoopTest, AFrameModeChosenOnAScreenHoldsFromTheFrameAfterTheChoice)
{
    menu.eventsPerVisit = {{1}};
    // The settings are saved while the loop is already running, in the middle of handling key 1,
    // so the loop has to pick up the new mode without a restart.
    menu.onEvent = [&] {
        EXPECT_TRUE(folder.SettingsFile().Save(
            Settings{ColourSet::Standard, ExplainedAnswers::All, FrameMode::Economical}));
    };
    events.onWait = [&] { events.Queue(window, CLOSE_REQUEST); };

    EXPECT_EQ(Run(), 4);
    // The frame after the choice, then the wait, in which the window is closed.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 4),
              (std::vector<std::string>{"1 activate", "1 event 1", "1 background", "1 draw"}));
    // One wait shows that the loop slept right after the first frame following the choice, and
    // that the close request queued in that sleep ended the run.
    EXPECT_EQ(events.waits.size(), 1u);
}
}
