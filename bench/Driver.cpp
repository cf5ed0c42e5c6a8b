// The benchmark's driver: starts the game and the floor in turn, each a few rounds, collects what each
// run reports, and prints one table of the figures, game against floor, and writes them as JSON.

#include "bench/Decoders.hpp"
#include "bench/Measure.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
// Counted for each run separately, from just after its process is started.
constexpr int RUN_TIME_LIMIT_SECONDS = 600;

using Figures = std::map<std::string, double>;

// A row of the table: a figure, what it is called there, and its target as a ratio to the floor
// (or, for an absolute target, in the figure's own unit); 0 for none.
struct Row
{
    const char* key;
    const char* label;
    double target;
    bool absolute = false;
    bool gameOnly = false; // a figure of the game's alone: the floor has no frame modes
};

// The order here is the order of the table and of the JSON. Each key must match a name the runs
// print, letter for letter: a key no run reports is read as 0 and raises no error. A label that
// starts with spaces continues the row above it.
const Row ROWS[] = {
    {"cold_start_ms", "cold start to the first menu frame, ms", 1.1},
    {"cold_start.to_main_ms", "  of it to main (loading libraries), ms", 0},
    {"change.menu_to_game_ms", "menu -> game (first card), ms", 0.8},
    {"change.game_to_menu_ms", "game -> menu (from the box's OK), ms", 1.15},
    {"change.game_to_menu.after_box_ms", "  of it from the box gone, ms", 0},
    {"change.menu_to_records_ms", "menu -> records, ms", 1.15},
    {"change.records_to_menu_ms", "records -> menu, ms", 1.15},
    {"frame.menu.median_ms", "menu frame, median, ms", 1.2},
    {"frame.menu.p99_ms", "menu frame, p99, ms", 1.5},
    {"frame.menu.max_ms", "menu frame, max, ms", 0},
    {"frame.game.median_ms", "game frame, median, ms", 1.2},
    {"frame.game.p99_ms", "game frame, p99, ms", 1.5},
    {"frame.game.max_ms", "game frame, max, ms", 0},
    {"frame.records.median_ms", "records frame, median, ms", 1.2},
    {"frame.records.p99_ms", "records frame, p99, ms", 1.5},
    {"frame.records.max_ms", "records frame, max, ms", 0},
    {"memory.menu.peak_mb", "menu memory, peak, MB", 1.2},
    {"memory.menu.steady_mb", "menu memory, steady, MB", 0},
    {"memory.game.peak_mb", "game memory, peak, MB", 1.2},
    {"memory.game.steady_mb", "game memory, steady, MB", 0},
    {"memory.records.peak_mb", "records memory, peak, MB", 1.2},
    {"memory.records.steady_mb", "records memory, steady, MB", 0},
    {"memory.run_peak_mb", "whole run, peak, MB", 0},
    {"memory.after_games_mb", "after the games, MB", 0},
    {"growth.per_game_mb", "growth per game, MB", 0.25, true},
    {"growth.shared_x_per_game_mb", "  of it X shared memory, MB", 0, true},
    {"growth.leave.per_round_mb", "growth per game left for the menu, MB", 0.25, true},
    {"growth.records.per_round_mb", "growth per records visit, MB", 0.25, true},
    {"growth.drill.per_round_mb", "growth per drill, MB", 0.25, true},
    {"pacing.fast.menu_idle_cpu_pct", "menu left alone, fast, % of a core", 0, true, true},
    {"pacing.economical.menu_idle_cpu_pct", "  economical, % of a core", 5, true, true},
    {"pacing.fast.game_idle_cpu_pct", "game left alone, fast, % of a core", 0, true, true},
    {"pacing.economical.game_idle_cpu_pct", "  economical, % of a core", 5, true, true},
    {"pacing.economical.game_idle_frames", "  economical, frames drawn", 0, true, true},
    {"pacing.economical.countdown_late_ms.max", "  economical, countdown step late, ms", 0, true, true},
    {"pacing.fast.menu_input_ms.median", "menu move to loop, fast, median ms", 0, true, true},
    {"pacing.fast.menu_input_ms.p99", "  fast, p99 ms", 0, true, true},
    {"pacing.economical.menu_input_ms.median", "  economical, median ms", 1, true, true},
    {"pacing.economical.menu_input_ms.p99", "  economical, p99 ms", 0, true, true},
    {"pacing.fast.game_input_ms.median", "game move to loop, fast, median ms", 0, true, true},
    {"pacing.fast.game_input_ms.p99", "  fast, p99 ms", 0, true, true},
    {"pacing.economical.game_input_ms.median", "  economical, median ms", 1, true, true},
    {"pacing.economical.game_input_ms.p99", "  economical, p99 ms", 0, true, true},
};

// The defaults hold for whatever the command line leaves out. The two lists keep option and value
// as neighbouring elements, ready to be appended to a run's arguments as they are.
struct Options
{
    int rounds = 3;
    int decodes = 15;                // times the card sheets are decoded by each decoder
    std::vector<std::string> passed; // handed to every run
    std::vector<std::string> pacing; // handed to the game's pacing runs
    std::string json = "bench-results.json";
};

void Usage(const char* program)
{
    std::cerr << "usage: " << program
              << " [--rounds N] [--hover-seconds S] [--changes N] [--games N] [--leaves N] [--visits N] [--drills N]"
                 " [--idle-seconds S] [--inputs N] [--decodes N] [--json FILE]\n";
}

// Takes the command line in pairs of option and value; false for an unknown option or one without
// its value. Options meant for the runs are only sorted into their lists, and their values are not
// examined here.
bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            return false;
        const std::string value = argv[++i];
        // atoi answers 0 for text that is not a number, and the maximum turns that, like 0 or a
        // negative count, into 1, so there is at least one round to take medians of.
        if (option == "--rounds")
            options.rounds = std::max(1, std::atoi(value.c_str()));
        else if (option == "--decodes")
            options.decodes = std::max(1, std::atoi(value.c_str()));
        else if (option == "--json")
            options.json = value;
        else if (option == "--hover-seconds" || option == "--changes" || option == "--games" || option == "--leaves"
                 || option == "--visits" || option == "--drills")
            options.passed.insert(options.passed.end(), {option, value});
        else if (option == "--idle-seconds" || option == "--inputs")
            options.pacing.insert(options.pacing.end(), {option, value});
        else
            return false;
    }
    return true;
}

// Runs the program with the arguments and reads its "key value" lines; nothing when it failed.
std::optional<Figures> Run(const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    int output[2];
    if (pipe(output) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child writes its figures to standard output, which becomes the pipe's write end; its
    // standard error stays the driver's own, so its messages appear at once.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);

    std::vector<std::string> texts = {program.string()};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of texts, so that vector must stay alive and unchanged
    // until the process is started. The null pointer added after them marks the end of the list.
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable)
    {
        // 24 is the length of the name with its equals sign, so only this exact variable is
        // dropped. An inherited copy would otherwise stand beside the fresh one added below, and
        // the child might read the old time.
        if (std::strncmp(*variable, "KUTERMIK_BENCH_START_NS=", 24) != 0)
            environment.emplace_back(*variable);
    }
    // The run's clock starts here, as late as possible before the process does.
    environment.push_back("KUTERMIK_BENCH_START_NS=" + std::to_string(NowNs()));
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    pid_t child = 0;
    // posix_spawn answers the error number itself, which is why the message below is made from
    // spawned and not from errno.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The driver's copy of the write end has to go before the reading starts: while it is open,
    // the pipe never reports its end, and a finished child would look like a silent one until the
    // time limit.
    close(output[1]);
    if (spawned != 0)
    {
        close(output[0]);
        std::cerr << "cannot start " << program << ": " << std::strerror(spawned) << "\n";
        return std::nullopt;
    }

    std::string text;
    const std::int64_t deadline = NowNs() + std::int64_t{RUN_TIME_LIMIT_SECONDS} * 1'000'000'000;
    bool timedOut = false;
    for (;;)
    {
        pollfd readable{output[0], POLLIN, 0};
        // Waits a second at most, so the deadline is checked even while the child prints nothing.
        // A run over the limit is thus noticed about a second late at worst.
        const int ready = poll(&readable, 1, 1000);
        if (ready < 0 && errno == EINTR)
            continue;
        if (NowNs() > deadline)
        {
            timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        if (ready == 0)
            continue;
        char buffer[4096];
        // 0 means that every write end is closed, which normally comes with the child's exit; an
        // error ends the reading too, and the exit status below then decides whether the run
        // counts.
        const ssize_t got = read(output[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(output[0]);
    int status = 0;
    // Waiting comes after the pipe is drained: a child blocked on a full pipe could not exit. A
    // killed child is waited for as well, or it would remain as a zombie.
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code, so WIFEXITED is asked before WEXITSTATUS. Output
    // already collected from a failed run is thrown away.
    if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        std::cerr << program.filename().string() << " failed"
                  << (timedOut ? " (over the time limit)" : "") << "\n";
        return std::nullopt;
    }

    Figures figures;
    std::istringstream lines(text);
    std::string key;
    double value = 0;
    // Reading stops at the first pair whose second word is not a number, and what follows it is
    // not taken. A key printed twice keeps its last value.
    while (lines >> key >> value)
        figures[key] = value;
    return figures;
}

// The system's load average over the last minute: how busy the machine was besides the benchmark.
double LoadAverage()
{
    // Stays 0 when the file cannot be read.
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

std::string Format(double value)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(std::fabs(value) >= 100 ? 0 : std::fabs(value) >= 10 ? 1 : 2) << value;
    return text.str();
}

// One figure over the rounds.
struct Summary
{
    // game and floor get one value a round. ratios may hold fewer, even none, so its positions
    // need not match the rounds.
    std::vector<double> game, floor, ratios;
};

// Writes the values as a JSON array in the stream's default precision of six significant digits:
// 1.5 and 2 give [1.5, 2], no values give [].
std::string JsonList(const std::vector<double>& values)
{
    std::ostringstream text;
    text << "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        text << (i ? ", " : "") << values[i];
    text << "]";
    return text.str();
}
}

// Warms both programs up, then gathers the figures round by round into one Summary for each row,
// times the decoders, and at last turns the summaries into table and JSON in a single pass.
// Nothing is printed to standard output or written to the file before that, so a failed run leaves
// no partial results.
int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options))
    {
        Usage(argv[0]);
        return 2;
    }
    // The two programs are looked for beside the driver's own executable, so it can be started
    // from any working directory.
    const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::filesystem::path game = folder / "kutermik_bench_game";
    const std::filesystem::path floor = folder / "kutermik_floor";

    const double loadAtStart = LoadAverage();
    // One start of each first, so that no measured run reads the programs from the disk.
    if (!Run(game, {"--warm-up"}) || !Run(floor, {"--warm-up"}))
        return 1;

    std::map<std::string, Summary> summaries;
    for (int round = 0; round < options.rounds; ++round)
    {
        std::cerr << "round " << round + 1 << " of " << options.rounds << "\n";
        // Alternately first, so that neither always runs on a machine the other has just warmed.
        std::optional<Figures> gameFigures, floorFigures;
        // Rounds count from 0: the game goes first in rounds 0 and 2, the floor in round 1.
        if (round % 2 == 0)
        {
            gameFigures = Run(game, options.passed);
            floorFigures = Run(floor, options.passed);
        }
        else
        {
            floorFigures = Run(floor, options.passed);
            gameFigures = Run(game, options.passed);
        }
        // Each frame mode of the game alone; the economical first, so the next round's runs find the fast one.
        for (const char* mode : {"economical", "fast"})
        {
            std::vector<std::string> arguments = {"--pacing", mode};
            arguments.insert(arguments.end(), options.pacing.begin(), options.pacing.end());
            const std::optional<Figures> pacing = Run(game, arguments);
            // gameFigures is tested here too because the next step writes into it. A failed floor
            // run is noticed only after both pacing runs.
            if (!pacing || !gameFigures)
                return 1;
            // insert leaves keys that are already there alone: a figure of the ordinary run is
            // kept over a pacing figure of the same name.
            gameFigures->insert(pacing->begin(), pacing->end());
        }
        if (!gameFigures || !floorFigures)
            return 1;
        for (const Row& row : ROWS)
        {
            Summary& summary = summaries[row.key];
            // The square brackets create a missing figure as 0, so a row the program did not
            // report still gets its value for the round.
            const double gameValue = (*gameFigures)[row.key];
            const double floorValue = (*floorFigures)[row.key];
            summary.game.push_back(gameValue);
            summary.floor.push_back(floorValue);
            // A floor figure of 0 cannot be divided by, and a negative one, possible for growth,
            // would give a ratio without meaning; such a round adds no ratio.
            if (floorValue > 0 && !row.gameOnly)
                summary.ratios.push_back(gameValue / floorValue);
        }
    }

    // Runs in the driver's own process, after the last child has ended, so neither disturbs the
    // other's times.
    const DecoderTimes decoders = TimeCardSheetDecoders(options.decodes);

    std::ostringstream table;
    table << std::left << std::setw(40) << "figure" << std::right << std::setw(9) << "game" << std::setw(9)
          << "floor" << std::setw(8) << "ratio" << std::setw(14) << "spread" << std::setw(9) << "target"
          << "\n";
    bool allMet = true;
    std::ostringstream json;
    json << "{\n  \"rounds\": " << options.rounds << ",\n  \"figures\": {\n";
    bool firstJson = true;
    for (const Row& row : ROWS)
    {
        const Summary& summary = summaries[row.key];
        const double gameValue = Median(summary.game);
        const double floorValue = Median(summary.floor);
        // The median of the rounds' ratios, not the ratio of the medians, so that each game run is
        // held against the floor run of its own round. Game 10, 12, 30 and floor 10, 20, 15 give
        // ratios 1, 0.6 and 2, hence 1, where the medians 12 and 15 would give 0.8.
        const double ratio = Median(summary.ratios);
        const bool hasRatio = !row.absolute && !summary.ratios.empty();
        std::string verdict;
        bool met = true;
        // A row without a target keeps met true and has no say in allMet.
        if (row.target > 0)
        {
            // With a target of 1.2, a ratio of 1.2 is met and 1.25 is a miss. A ratio target with
            // no ratio to judge is a miss as well, so absent floor figures cannot pass for
            // success.
            met = row.absolute ? gameValue <= row.target : hasRatio && ratio <= row.target;
            verdict = met ? "" : "  MISS";
            allMet = allMet && met;
        }
        std::string spread;
        if (hasRatio)
        {
            // minmax_element answers iterators, which must not be read for an empty list; hasRatio
            // rules that out.
            const auto [low, high] = std::minmax_element(summary.ratios.begin(), summary.ratios.end());
            spread = Format(*low) + "-" + Format(*high);
        }
        std::string target;
        if (row.target > 0)
            target = (row.absolute ? "<=" + Format(row.target) : "<=" + Format(row.target) + "x");
        std::ostringstream line;
        line << std::left << std::setw(40) << row.label << std::right << std::setw(9) << Format(gameValue)
             << std::setw(9) << (row.gameOnly ? "-" : Format(floorValue)) << std::setw(8) << (hasRatio ? Format(ratio) : "")
             << std::setw(14) << spread << std::setw(9) << target << verdict;
        // A row without target or verdict ends in the padding of its empty columns, which is cut
        // off here. The label is never blank, so there is a last character to find.
        const std::string text = line.str();
        table << text.substr(0, text.find_last_not_of(' ') + 1) << "\n";

        // The separator goes before each entry but the first, because JSON allows no comma after
        // the last. The key is written without escaping, so the keys in ROWS must hold no quotes
        // or backslashes.
        json << (firstJson ? "" : ",\n") << "    \"" << row.key << "\": {\"game\": " << JsonList(summary.game)
             << ", \"floor\": " << JsonList(summary.floor) << ", \"game_median\": " << gameValue
             << ", \"floor_median\": " << floorValue;
        if (hasRatio)
            json << ", \"ratio_median\": " << ratio << ", \"ratios\": " << JsonList(summary.ratios);
        if (row.target > 0)
            json << ", \"target\": " << row.target << ", \"met\": " << (met ? "true" : "false");
        json << "}";
        firstJson = false;
    }
    json << "\n  }";

    table << "\nThe seven card sheets decoded from memory (median of " << decoders.repeats << "):\n"
          << "  stb_image (SFML's own, the floor's)  " << Format(decoders.stbMs) << " ms\n"
          << "  TurboJPEG (the game's)               " << Format(decoders.turboMs) << " ms, largest difference "
          << decoders.largestDifference << " of 255, " << Format(decoders.beyondOneUnit * 100)
          << " % of the values by more than 1\n";
    // The share is written as a fraction here but as a percentage in the table: 0.0123 appears
    // there as 1.23 %.
    json << ",\n  \"decoders\": {\"repeats\": " << decoders.repeats << ", \"stb_image_ms\": " << decoders.stbMs
         << ", \"turbojpeg_ms\": " << decoders.turboMs << ", \"largest_difference\": " << decoders.largestDifference
         << ", \"beyond_one_unit\": " << decoders.beyondOneUnit << "}";
    const double loadAtEnd = LoadAverage();
    json << ",\n  \"load_average\": [" << loadAtStart << ", " << loadAtEnd << "]";
    json << ",\n  \"all_targets_met\": " << (allMet ? "true" : "false") << "\n}\n";

    std::cout << table.str();
    std::cout << "\nRatios are game / floor, the median of " << options.rounds
              << " rounds; the spread is their lowest and highest.\n"
              << "The machine's load average (1 minute) was " << Format(loadAtStart) << " at the start and "
              << Format(loadAtEnd) << " at the end (" << std::thread::hardware_concurrency() << " cores).\n";
    // A relative name is taken from the working directory, unlike the programs' paths, and an
    // existing file is overwritten.
    std::ofstream(options.json) << json.str();
    std::cout << "The figures as JSON: " << options.json << "\n";
    // Missed targets do not change the exit code; they show in the table and in all_targets_met. 2
    // stands for unusable options, 1 for a failed run.
    return 0;
}
