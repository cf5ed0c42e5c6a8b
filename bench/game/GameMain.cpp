// The game under the benchmark: the program's own start routine, loop and screens, with its events
// coming from the benchmark's player and its boxes answered through the X server.

#include "app/Application.hpp"
#include "app/MainLoop.hpp"
#include "bench/Measure.hpp"
#include "bench/Player.hpp"
#include "bench/game/BoxCloser.hpp"
#include "bench/game/Pacing.hpp"
#include "cards/Deal.hpp"
#include "platform/Clock.hpp"
#include "platform/PlayerFolders.hpp"
#include "records/RecordsFile.hpp"

#include <iostream>
#include <thread>

namespace
{
// The system's clock, which also notes the first reading after Play: the game seeds its deal with it.
class CSeedWatch : public CClock
{
public:
    std::uint64_t Now() override
    {
        const std::uint64_t now = SystemTickCount();
        if (m_armed)
        {
            m_armed = false;
            m_deal = DealFromSeed(static_cast<std::uint32_t>(now));
        }
        return now;
    }

    void Arm() { m_armed = true; }
    const std::vector<std::uint32_t>& Deal() const { return m_deal; }

private:
    bool m_armed = false;
    std::vector<std::uint32_t> m_deal;
};

class CGameTarget : public CBenchTarget
{
public:
    void BeforePlay() override { m_seed.Arm(); }
    CClock& Clock() { return m_seed; }

    ObjectCode CardAnswer(std::uint32_t position) override
    {
        const std::vector<std::uint32_t>& deal = m_seed.Deal();
        return position < deal.size() ? CARD_ANSWERS[deal[position]] : ObjectCode::Ghost;
    }

    void ExpectBoxes(int count) override { m_boxes.Expect(count); }
    int BoxesPending() override { return m_boxes.Pending(); }
    std::int64_t LastBoxAnsweredNs() override { return m_boxes.LastAnsweredNs(); }
    std::int64_t LastBoxGoneNs() override { return m_boxes.LastGoneNs(); }
    bool HasDrills() const override { return true; }

private:
    CSeedWatch m_seed;
    CBoxCloser m_boxes;
};

class CPlayerEvents : public CEventSource
{
public:
    explicit CPlayerEvents(CBenchPlayer& player) : m_player(player) {}

    bool PollEvent(CGameWindowInput& gameWindow, sf::Event& event) override
    {
        return m_player.Poll(gameWindow.Window(), event,
                             [&gameWindow](sf::Event& next) { return gameWindow.Poll(next); });
    }

private:
    CBenchPlayer& m_player;
};

// The records file beside this program holds the benchmark's table. It is written only when it holds
// something else (by the warm-up run, in practice): writing waits for the disk, and the measured runs
// must not wait for it before their first frame.
bool HoldBenchRecords()
{
    RecordsTable table;
    for (const BenchRecord& record : BenchRecords())
        table.push_back(Record{record.score, record.name});
    CPlayerData data(ThisCopysDataFolder(), SystemFileReplacer());
    RecordsTable stored;
    return (LoadRecords(data, stored) && stored == table) || WriteRecordsFile(FormatRecordsText(table), data);
}

// The settings file beside this program holds the frame mode the run measures, written only when it holds another.
bool HoldFrameMode(FrameMode frames)
{
    CPlayerData data(ThisCopysDataFolder(), SystemFileReplacer());
    Settings settings;
    settings.frames = frames;
    return LoadSettings(data) == settings || SaveSettings(data, settings);
}

// The pacing run: the program with the real window's events, and a player outside it.
int MeasurePacing(const BenchOptions& options)
{
    CPacingRun run(options.idleSeconds, options.inputs);
    std::thread outside([&run] { run.PlayOutside(); });
    const int exitCode = RunApplication(run, SystemClock());
    outside.join();
    if (!run.Failure().empty() || exitCode != EXIT_WINDOW_CLOSED)
    {
        std::cerr << "the pacing run failed: " << run.Failure() << " (exit code " << exitCode << ")\n";
        return 1;
    }
    run.Report(std::cout, options.pacing);
    return 0;
}
}

int main(int argc, char** argv)
{
    const std::int64_t mainNs = NowNs();
    BenchOptions options;
    if (!ParseBenchOptions(argc, argv, options))
    {
        PrintBenchUsage(argv[0]);
        return 2;
    }
    if (!HoldBenchRecords() || !HoldFrameMode(options.pacing == "economical" ? FrameMode::Economical : FrameMode::Fast))
    {
        std::cerr << "cannot write the records or settings file in " << ThisCopysDataFolder() << "\n";
        return 1;
    }
    if (!options.pacing.empty())
        return MeasurePacing(options);

    CGameTarget target;
    CBenchPlayer player(target, options, ProcessStartNs(), mainNs);
    CPlayerEvents events(player);
    const int exitCode = RunApplication(events, target.Clock());
    if (!player.Failure().empty() || exitCode != 0)
    {
        std::cerr << "the game's run failed: " << player.Failure() << " (exit code " << exitCode << ")\n";
        return 1;
    }
    player.Report(std::cout);
    return 0;
}
