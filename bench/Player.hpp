#pragma once

#include "bench/Script.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// How long and how often a run measures; set from the command line.
struct BenchOptions
{
    double hoverSeconds = 3;  // frames timed on each screen
    int changes = 5;          // times each screen change is made
    int games = 20;           // whole games played after the changes
    int leaves = 20;          // games left for the menu at their first card, after the whole games
    int visits = 20;          // visits to the records screen, after those
    int drills = 10;          // whole drills, after those, where the program has them
    bool warmUp = false;      // only start and exit: fills the file cache before the measured runs
    std::string pacing;       // fast or economical: measures that frame mode alone (bench/game/Pacing.hpp)
    double idleSeconds = 3;   // how long the pacing run leaves each screen alone
    int inputs = 30;          // pointer moves the pacing run times on each screen
};

// Reads --hover-seconds S, --changes N, --games N, --leaves N, --visits N, --drills N, --warm-up, --pacing MODE,
// --idle-seconds S and --inputs N; false for anything else.
bool ParseBenchOptions(int argc, char** argv, BenchOptions& options);

// How to call a program of the benchmark, for a command line ParseBenchOptions refused.
void PrintBenchUsage(const char* program);

// The program the player drives: the game, or the floor.
class CBenchTarget
{
public:
    virtual ~CBenchTarget() = default;

    // The next click is Play: the game that follows is the one CardAnswer answers for.
    virtual void BeforePlay() = 0;

    // The token that answers the card at this position of the game's deal.
    virtual ObjectCode CardAnswer(std::uint32_t position) = 0;

    // The next click opens this many modal boxes in turn; each is to be answered OK.
    virtual void ExpectBoxes(int count) { (void)count; }

    // Boxes expected and not yet answered.
    virtual int BoxesPending() { return 0; }

    // When the last box was answered, or -1 when none was.
    virtual std::int64_t LastBoxAnsweredNs() { return -1; }

    // When the last box was gone from the screen, or -1 when none was.
    virtual std::int64_t LastBoxGoneNs() { return -1; }

    // Whether the program has the progress and practice screens, where drills are played.
    virtual bool HasDrills() const { return false; }
};

// The player: asked for events by the loop at least once every frame, it times the frames (a frame is
// presented when the loop asks again after being told there are no more events), moves the pointer,
// clicks through the script, reads the memory, and at the end reports every figure as "key value" lines.
class CBenchPlayer
{
public:
    // startNs: when the driver started this process; mainNs: when main was entered; both on NowNs's clock.
    CBenchPlayer(CBenchTarget& target, const BenchOptions& options, std::int64_t startNs, std::int64_t mainNs);

    // One ask of the loop: the window's own events first, then this frame's click, if any.
    bool Poll(sf::RenderWindow& window, sf::Event& event, const std::function<bool(sf::Event&)>& windowEvents);

    // An empty string once the script has been played to its end; otherwise what went wrong or is left.
    const std::string& Failure() const { return m_failure; }

    // Every figure, one "key value" line each.
    void Report(std::ostream& out) const;

private:
    enum class Op
    {
        Hover,         // time frames on the screen with the pointer moving
        Idle,          // let frames pass with the pointer still
        Click,         // click once; a named change is timed to the next frame
        PlayCards,     // answer every card of the game right, one a frame
        ResetPeak,     // start the memory peak over
        SampleGrowth,  // note the memory between the rounds of one path (Step::change names the path)
        PlayDrill,     // answer every card of a drill and ask for the next, one click a frame
        Wait,          // let frames pass for Step::frames milliseconds, the pointer still
    };

    struct Step
    {
        Op op = Op::Idle;
        BenchScreen screen = BenchScreen::Menu;
        sf::Vector2i point;
        std::string change;  // the screen change a click makes, or empty
        int boxes = 0;       // boxes the click opens
        bool play = false;   // the click starts a game
        int frames = 0;
    };

    void BuildScript();
    void Click(sf::Vector2i point, const std::string& change = "", int boxes = 0, bool play = false);
    void OnPresented(sf::RenderWindow& window, std::int64_t now);
    // Plays the current step for this frame; true when it has taken the frame.
    bool PlayStep(sf::RenderWindow& window, std::int64_t now);
    void Fail(const std::string& reason);

    CBenchTarget& m_target;
    BenchOptions m_options;
    std::int64_t m_startNs;
    std::int64_t m_mainNs;

    std::deque<Step> m_script;
    bool m_finished = false;
    std::string m_failure = "the program ended before the script did";

    bool m_toldNoMore = false;     // the loop was told there are no more events this frame
    bool m_clickDue = false;       // this frame's click is still to be handed over
    sf::Vector2i m_clickPoint;
    std::int64_t m_clickNs = 0;
    std::string m_pendingChange;   // timed at the next presented frame

    // The step under way.
    std::int64_t m_stepStartNs = 0;
    std::int64_t m_lastFrameNs = 0;
    int m_stepFrames = 0;
    std::uint32_t m_cardsPlayed = 0;

    std::int64_t m_coldStartNs = -1;
    std::map<std::string, std::vector<double>> m_changesMs;
    std::map<BenchScreen, std::vector<double>> m_framesMs;
    std::map<std::string, double> m_memoryMb;
    // The memory at the menu before the first round of each path and after each round, by path.
    std::map<std::string, std::vector<double>> m_residentAfter;
    std::map<std::string, std::vector<double>> m_sharedXAfter;
    double m_lastPeakMb = 0;
};
