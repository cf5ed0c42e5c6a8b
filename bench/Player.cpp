/*
 * Drives a windowed program through a fixed queue of steps and turns the timings and memory
 * readings into a report. The constructor fills the queue; after that everything runs inside Poll,
 * which the program's event loop calls. The first ask after Poll has returned false marks a
 * presented frame: OnPresented closes the timing of the last click and plays steps until one takes
 * the frame. A click is only armed by the step and handed out as an event later in that same round
 * of asks. The run succeeds when the queue's last step, a click, has been played and no further
 * frame follows.
 */
#include "bench/Player.hpp"

#include "bench/Measure.hpp"
#include "cards/Deal.hpp"

#include <SFML/Window/Mouse.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace
{
constexpr double NS_PER_MS = 1e6;
constexpr int SETTLE_FRAMES = 2; // frames a screen is shown before the next click

// Gives the window size PlayStep expects before a click. Game, Progress and Practice share one
// size, so the check cannot tell those three apart.
sf::Vector2u WindowSize(BenchScreen screen)
{
    switch (screen)
    {
    case BenchScreen::Menu:
        return {850, 650};
    case BenchScreen::Game:
    case BenchScreen::Progress:
    case BenchScreen::Practice:
        return {900, 800};
    case BenchScreen::Records:
        break;
    }
    return {800, 933};
}

// Takes the whole text or nothing: "3s", an empty text and "-1" are refused. On refusal number may
// already be overwritten, so callers use it only after true.
bool ReadNumber(const char* text, double& number)
{
    char* end = nullptr;
    number = std::strtod(text, &end);
    return end != text && *end == '\0' && number >= 0;
}
}

// Options are stored as they are read, so a refusal can leave some already changed. Counts are cut
// to whole numbers: "--games 2.9" plays 2. Zero is accepted for the games, leaves, visits and
// drills, but --changes and --inputs need at least 1.
bool ParseBenchOptions(int argc, char** argv, BenchOptions& options)
{
    for (int i = 1; i < argc; ++i)
    {
        double number = 0;
        // Tested before each argv[++i] below, so that an option standing last on the line does not
        // read past the arguments.
        const bool valued = i + 1 < argc;
        if (std::strcmp(argv[i], "--warm-up") == 0)
            options.warmUp = true;
        else if (std::strcmp(argv[i], "--hover-seconds") == 0 && valued && ReadNumber(argv[++i], number))
            options.hoverSeconds = number;
        else if (std::strcmp(argv[i], "--changes") == 0 && valued && ReadNumber(argv[++i], number) && number >= 1)
            options.changes = static_cast<int>(number);
        else if (std::strcmp(argv[i], "--games") == 0 && valued && ReadNumber(argv[++i], number))
            options.games = static_cast<int>(number);
        else if (std::strcmp(argv[i], "--leaves") == 0 && valued && ReadNumber(argv[++i], number))
            options.leaves = static_cast<int>(number);
        else if (std::strcmp(argv[i], "--visits") == 0 && valued && ReadNumber(argv[++i], number))
            options.visits = static_cast<int>(number);
        else if (std::strcmp(argv[i], "--drills") == 0 && valued && ReadNumber(argv[++i], number))
            options.drills = static_cast<int>(number);
        else if (std::strcmp(argv[i], "--pacing") == 0 && valued &&
                 (std::strcmp(argv[i + 1], "fast") == 0 || std::strcmp(argv[i + 1], "economical") == 0))
            options.pacing = argv[++i];
        else if (std::strcmp(argv[i], "--idle-seconds") == 0 && valued && ReadNumber(argv[++i], number) && number > 0)
            options.idleSeconds = number;
        else if (std::strcmp(argv[i], "--inputs") == 0 && valued && ReadNumber(argv[++i], number) && number >= 1)
            options.inputs = static_cast<int>(number);
        else
            return false;
    }
    return true;
}

void PrintBenchUsage(const char* program)
{
    std::cerr << "usage: " << program
              << " [--hover-seconds S] [--changes N] [--games N] [--leaves N] [--visits N] [--drills N] [--warm-up]"
                 " [--pacing fast|economical] [--idle-seconds S] [--inputs N]\n";
}

// The target is kept by reference and must outlive the player. It must also be ready to answer
// HasDrills here, since the script is built at once.
CBenchPlayer::CBenchPlayer(CBenchTarget& target, const BenchOptions& options, std::int64_t startNs,
                           std::int64_t mainNs)
    : m_target(target), m_options(options), m_startNs(startNs), m_mainNs(mainNs)
{
    BuildScript();
}

// Queues the run in the order it is played; nothing is clicked or measured yet. Each click names
// the screen it expects, so a step added here must leave the program on the screen the next click
// names. The pacing, idleSeconds and inputs options have no part in this script.
void CBenchPlayer::BuildScript()
{
    const auto add = [this](Op op, BenchScreen screen) -> Step& {
        m_script.push_back(Step{});
        m_script.back().op = op;
        m_script.back().screen = screen;
        return m_script.back();
    };
    const auto click = [&add](BenchScreen on, sf::Vector2i point, const char* change, int boxes = 0,
                              bool play = false) {
        Step& step = add(Op::Click, on);
        step.point = point;
        step.change = change;
        step.boxes = boxes;
        step.play = play;
    };
    // Idle steps, like the peak resets and samples below, do not look at their screen, so Menu
    // only fills the argument.
    const auto idle = [&add](int frames) { add(Op::Idle, BenchScreen::Menu).frames = frames; };
    const auto hover = [&add](BenchScreen screen) { add(Op::Hover, screen); };
    const auto resetPeak = [&add] { add(Op::ResetPeak, BenchScreen::Menu); };
    const auto sample = [&add](const char* path) { add(Op::SampleGrowth, BenchScreen::Menu).change = path; };

    if (m_options.warmUp)
    {
        click(BenchScreen::Menu, MENU_EXIT, "");
        return;
    }

    // Each screen once with its frames timed; records before the game, so that no box has started GTK yet.
    hover(BenchScreen::Menu);
    // Placed just before the click that leaves the menu, so that the next screen's peak includes
    // the cost of opening it.
    resetPeak();
    click(BenchScreen::Menu, MENU_RECORDS, "menu_to_records");
    hover(BenchScreen::Records);
    click(BenchScreen::Records, RECORDS_TO_MENU, "records_to_menu");
    resetPeak();
    click(BenchScreen::Menu, MENU_PLAY, "menu_to_game", 0, true);
    hover(BenchScreen::Game);
    click(BenchScreen::Game, GAME_TO_MENU, "game_to_menu", 1);
    idle(SETTLE_FRAMES);

    // Every screen change again, for a median of several.
    for (int round = 1; round < m_options.changes; ++round)
    {
        click(BenchScreen::Menu, MENU_PLAY, "menu_to_game", 0, true);
        idle(SETTLE_FRAMES);
        click(BenchScreen::Game, GAME_TO_MENU, "game_to_menu", 1);
        idle(SETTLE_FRAMES);
        click(BenchScreen::Menu, MENU_RECORDS, "menu_to_records");
        idle(SETTLE_FRAMES);
        click(BenchScreen::Records, RECORDS_TO_MENU, "records_to_menu");
        idle(SETTLE_FRAMES);
    }

    // Whole games, the memory noted at the menu before the first and after each; then the same for the other
    // paths a player takes back to the menu: a game left at its first card, the records screen, a drill.
    sample("game");
    for (int game = 0; game < m_options.games; ++game)
    {
        click(BenchScreen::Menu, MENU_PLAY, "", 0, true);
        add(Op::PlayCards, BenchScreen::Game);
        // A finished game leads to the records screen, not to the menu, hence the way back from
        // there.
        click(BenchScreen::Records, RECORDS_TO_MENU, "");
        idle(SETTLE_FRAMES);
        sample("game");
    }
    // Each path once before its first reading, which so leaves out what only the first visit costs (the
    // boxes' module, a screen's first pictures).
    const auto rounds = [&](const char* path, int count, const std::function<void()>& round) {
        for (int number = 0; number <= count; ++number)
        {
            round();
            sample(path);
        }
    };
    rounds("leave", m_options.leaves, [&] {
        click(BenchScreen::Menu, MENU_PLAY, "", 0, true);
        idle(SETTLE_FRAMES);
        click(BenchScreen::Game, GAME_TO_MENU, "", 1);
        idle(SETTLE_FRAMES);
    });
    rounds("records", m_options.visits, [&] {
        click(BenchScreen::Menu, MENU_RECORDS, "");
        idle(SETTLE_FRAMES);
        click(BenchScreen::Records, RECORDS_TO_MENU, "");
        idle(SETTLE_FRAMES);
    });
    if (m_target.HasDrills())
    {
        rounds("drill", m_options.drills, [&] {
            click(BenchScreen::Menu, MENU_PROGRESS, "");
            idle(SETTLE_FRAMES);
            click(BenchScreen::Progress, PROGRESS_TO_PRACTICE, "");
            add(Op::PlayDrill, BenchScreen::Practice);
            // The summary takes no input for its first moment, so that a click meant for the last card does
            // not leave it unread.
            add(Op::Wait, BenchScreen::Practice).frames = PRACTICE_SUMMARY_QUIET_MS;
            click(BenchScreen::Practice, PRACTICE_TO_PROGRESS, "");
            idle(SETTLE_FRAMES);
            click(BenchScreen::Progress, PROGRESS_TO_MENU, "");
            idle(SETTLE_FRAMES);
        });
    }
    // Has to stay the last step: PlayStep takes the click that finds the queue down to one step as
    // the end of the run.
    click(BenchScreen::Menu, MENU_EXIT, "");
}

bool CBenchPlayer::Poll(sf::RenderWindow& window, sf::Event& event,
                        const std::function<bool(sf::Event&)>& windowEvents)
{
    // Runs before events are fetched, so that a click armed by OnPresented can still go out in
    // this frame.
    if (m_toldNoMore)
    {
        m_toldNoMore = false;
        OnPresented(window, NowNs());
    }
    // The window's own events are handed over first; the script's click waits until there are none
    // left.
    if (windowEvents(event))
        return true;
    if (m_clickDue && window.isOpen())
    {
        m_clickDue = false;
        // The screens read where the pointer is now, as they do for a player's click.
        sf::Mouse::setPosition(m_clickPoint, window);
        event = sf::Event();
        event.type = sf::Event::MouseButtonReleased;
        event.mouseButton.button = sf::Mouse::Left;
        event.mouseButton.x = m_clickPoint.x;
        event.mouseButton.y = m_clickPoint.y;
        // Taken last, so that moving the pointer and filling the event do not count towards the
        // change.
        m_clickNs = NowNs();
        return true;
    }
    m_toldNoMore = true;
    return false;
}

void CBenchPlayer::OnPresented(sf::RenderWindow& window, std::int64_t now)
{
    if (m_coldStartNs < 0)
        m_coldStartNs = now - m_startNs;
    // The last click should end the loop, so another presented frame means that it did not.
    if (m_finished)
    {
        Fail("the program went on after the last click");
        window.close();
        return;
    }
    // By the frame after a click its boxes must all have been answered; otherwise the script and
    // the program are out of step.
    if (m_target.BoxesPending() > 0)
    {
        Fail("a box was expected and not answered");
        window.close();
        return;
    }
    if (!m_pendingChange.empty())
    {
        // After a box the change starts with the player's answer to it, the last input it took.
        const std::int64_t answered = m_target.LastBoxAnsweredNs();
        // With the answer at 1000 ms, the box gone at 1030 and the frame at 1050, the change takes
        // 50 ms and its ".after_box" figure is 20 ms. Without a box the time runs from the click.
        const std::int64_t from = answered >= 0 ? answered : m_clickNs;
        m_changesMs[m_pendingChange].push_back(static_cast<double>(now - from) / NS_PER_MS);
        if (answered >= 0)
        {
            const std::int64_t gone = m_target.LastBoxGoneNs();
            m_changesMs[m_pendingChange + ".after_box"].push_back(static_cast<double>(now - gone) / NS_PER_MS);
        }
        m_pendingChange.clear();
    }
    // Steps that need no frame, such as a peak reset, run on to the next at once; the loop stops
    // at the first that takes the frame, so at most one click is armed a frame.
    while (!m_script.empty() && !m_finished)
    {
        if (PlayStep(window, now))
            return;
    }
}

// Only arms the click; Poll delivers it. The target is told of the game and the boxes first, as
// both concern what this click will set off. An empty change leaves the click untimed.
void CBenchPlayer::Click(sf::Vector2i point, const std::string& change, int boxes, bool play)
{
    if (play)
        m_target.BeforePlay();
    m_target.ExpectBoxes(boxes);
    m_clickDue = true;
    m_clickPoint = point;
    m_pendingChange = change;
}

// A step that returns true without being removed is played again on the next frame, with
// m_stepFrames counting its frames. A step that breaks out of the switch is removed below, and the
// next one starts in the same frame.
bool CBenchPlayer::PlayStep(sf::RenderWindow& window, std::int64_t now)
{
    Step& step = m_script.front();
    switch (step.op)
    {
    case Op::Hover:
    {
        // The first frame only sets the start, as there is no earlier one on this screen to
        // measure from.
        if (m_stepFrames == 0)
            m_stepStartNs = now;
        else
            m_framesMs[step.screen].push_back(static_cast<double>(now - m_lastFrameNs) / NS_PER_MS);
        m_lastFrameNs = now;
        // The frame count makes sure of at least two frame times, even with hoverSeconds at 0.
        if (now - m_stepStartNs >= static_cast<std::int64_t>(m_options.hoverSeconds * 1e9) && m_stepFrames > 1)
        {
            const MemoryReading memory = ReadMemory();
            const std::string key = std::string("memory.") + ScreenKey(step.screen);
            m_memoryMb[key + ".peak_mb"] = memory.peakMb;
            m_memoryMb[key + ".steady_mb"] = memory.residentMb;
            break;
        }
        const std::vector<sf::Vector2i>& path = HoverPath(step.screen);
        sf::Mouse::setPosition(path[static_cast<std::size_t>(m_stepFrames) % path.size()], window);
        ++m_stepFrames;
        return true;
    }
    case Op::Idle:
        // With 2 frames the first two calls take the frame and the third lets the next step start.
        if (m_stepFrames++ < step.frames)
            return true;
        break;
    case Op::Wait:
        if (m_stepFrames++ == 0)
            m_stepStartNs = now;
        if (now - m_stepStartNs < static_cast<std::int64_t>(step.frames) * 1'000'000)
            return true;
        break;
    case Op::Click:
        if (window.getSize() != WindowSize(step.screen))
        {
            // Fail empties the queue and with it the step referred to here, so the message is
            // built first and the step is not touched afterwards.
            Fail(std::string("expected the ") + ScreenKey(step.screen) + " screen, found a window of " +
                 std::to_string(window.getSize().x) + "x" + std::to_string(window.getSize().y));
            window.close();
            return true;
        }
        Click(step.point, step.change, step.boxes, step.play);
        // Checked before the step is removed. Only here is the initial failure text cleared, so a
        // program that stops earlier still reports one.
        if (m_script.size() == 1)
        {
            // The last click ends the run.
            m_finished = true;
            m_failure.clear();
        }
        m_script.pop_front();
        m_stepFrames = 0;
        return true;
    case Op::PlayCards:
        if (m_cardsPlayed < CARDS_PER_GAME)
        {
            // The count before it is raised is the position in the deal, so the first card is 0.
            const ObjectCode answer = m_target.CardAnswer(m_cardsPlayed);
            ++m_cardsPlayed;
            // After the last card the game is over: one box for that and one for the table it did not reach.
            Click(TokenCentre(answer), "", m_cardsPlayed == CARDS_PER_GAME ? 2 : 0);
            return true;
        }
        m_cardsPlayed = 0;
        break;
    case Op::PlayDrill:
        // Any token answers a drill's card; a click beside the tokens shows the next, and after the last the
        // summary.
        if (m_cardsPlayed < 2 * CARDS_PER_GAME)
        {
            // Even counts answer and odd counts move on, so the last of the 2 * CARDS_PER_GAME
            // clicks is the one that brings up the summary.
            Click(m_cardsPlayed % 2 == 0 ? PRACTICE_ANSWER : PRACTICE_NEXT);
            ++m_cardsPlayed;
            return true;
        }
        // Shared with PlayCards, so it goes back to 0 before the next game or drill.
        m_cardsPlayed = 0;
        break;
    case Op::ResetPeak:
        ResetPeakMemory();
        break;
    case Op::SampleGrowth:
    {
        // Read as the player's system sees it: heap left fragmented by blocks freed and not handed back is
        // memory the program keeps all the same.
        const MemoryReading memory = ReadMemory();
        m_residentAfter[step.change].push_back(memory.residentMb);
        m_sharedXAfter[step.change].push_back(memory.sharedXMb);
        m_lastPeakMb = memory.peakMb;
        break;
    }
    }
    m_script.pop_front();
    m_stepFrames = 0;
    return false;
}

void CBenchPlayer::Fail(const std::string& reason)
{
    m_failure = reason;
    m_finished = true;
    m_script.clear();
}

void CBenchPlayer::Report(std::ostream& out) const
{
    out << "cold_start_ms " << static_cast<double>(m_coldStartNs) / NS_PER_MS << "\n";
    out << "cold_start.to_main_ms " << static_cast<double>(m_mainNs - m_startNs) / NS_PER_MS << "\n";
    for (const auto& [change, times] : m_changesMs)
        out << "change." << change << "_ms " << Median(times) << "\n";
    for (const auto& [screen, times] : m_framesMs)
    {
        const std::string key = std::string("frame.") + ScreenKey(screen);
        out << key << ".median_ms " << Median(times) << "\n";
        out << key << ".p99_ms " << Quantile(times, 0.99) << "\n";
        out << key << ".max_ms " << Quantile(times, 1) << "\n";
        out << key << ".count " << times.size() << "\n";
    }
    // The peak is started over on entering each screen; the last reading covers everything after that.
    double runPeak = m_lastPeakMb;
    for (const auto& [key, megabytes] : m_memoryMb)
    {
        out << key << " " << megabytes << "\n";
        runPeak = std::max(runPeak, megabytes);
    }
    out << "memory.run_peak_mb " << runPeak << "\n";
    const auto games = m_residentAfter.find("game");
    // A slope needs two readings; a run without games has only the one taken beforehand and prints
    // no growth for them.
    if (games != m_residentAfter.end() && games->second.size() > 1)
    {
        out << "growth.games " << games->second.size() - 1 << "\n";
        out << "growth.per_game_mb " << SlopePerStep(games->second) << "\n";
        out << "growth.shared_x_per_game_mb " << SlopePerStep(m_sharedXAfter.at("game")) << "\n";
        out << "memory.after_games_mb " << games->second.back() << "\n";
    }
    // Each other path's growth a round, in the same way.
    for (const auto& [path, resident] : m_residentAfter)
    {
        if (path != "game" && resident.size() > 1)
            out << "growth." << path << ".per_round_mb " << SlopePerStep(resident) << "\n";
    }
}
