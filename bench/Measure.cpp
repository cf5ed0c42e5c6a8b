/*
 * Reads a monotonic clock and the kernel's files on the process under /proc, and boils lists of
 * samples down to single figures. No variables are shared here, but ResetPeakMemory changes the
 * peak that a later ReadMemory returns. Median and Quantile sort copies of their own, while
 * SlopePerStep takes the position in the list as x, so its caller must keep the order of the
 * readings.
 */
#include "bench/Measure.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <time.h>

namespace
{
constexpr double KB_PER_MB = 1024.0;

// The kB figure of a "Name:   1234 kB" line.
double KbField(const std::string& line)
{
    // Extraction skips the padding after the colon and stops before the unit; a line without a
    // number gives 0.
    std::istringstream fields(line.substr(line.find(':') + 1));
    double kb = 0;
    fields >> kb;
    return kb;
}
}

std::int64_t NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

std::int64_t ProcessStartNs()
{
    const char* start = std::getenv("KUTERMIK_BENCH_START_NS");
    return start ? std::strtoll(start, nullptr, 10) : NowNs();
}

MemoryReading ReadMemory()
{
    MemoryReading reading;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
    {
        if (line.rfind("VmRSS:", 0) == 0)
            reading.residentMb = KbField(line) / KB_PER_MB;
        else if (line.rfind("VmHWM:", 0) == 0)
            reading.peakMb = KbField(line) / KB_PER_MB;
    }

    // A mapping's header line names its file last; its Rss line follows among the figures.
    std::ifstream smaps("/proc/self/smaps");
    bool sharedX = false;
    double sharedXKb = 0;
    for (std::string line; std::getline(smaps, line);)
    {
        const std::size_t colon = line.find(':');
        // A header such as "7f10-7f20 rw-s 0 00:01 5 /SYSV0" has a space before its first colon; a
        // figure such as "Rss: 4 kB" has the colon first.
        const bool header = colon == std::string::npos || line.find(' ') < colon;
        if (header)
            sharedX = line.find(" /SYSV") != std::string::npos;
        else if (sharedX && line.rfind("Rss:", 0) == 0)
            sharedXKb += KbField(line);
    }
    reading.sharedXMb = sharedXKb / KB_PER_MB;
    return reading;
}

void ResetPeakMemory()
{
    // Writing 5 to clear_refs sets VmHWM to the resident size now (Linux 4.0 and later).
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

double Quantile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // With 150 values and 0.99 the rank is ceil(148.5) = 149, so index 148; a fraction of 1 gives
    // the largest value.
    const double rank = std::ceil(fraction * static_cast<double>(values.size()));
    const std::size_t index = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
    return values[std::min(index, values.size() - 1)];
}

double SlopePerStep(const std::vector<double>& values)
{
    const double n = static_cast<double>(values.size());
    if (values.size() < 2)
        return 0;
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        const double x = static_cast<double>(i);
        sumX += x;
        sumY += values[i];
        sumXY += x * values[i];
        sumXX += x * x;
    }
    // The values 10, 12, 14 give (3 * 40 - 3 * 36) / (3 * 5 - 3 * 3) = 2.
    return (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
}
