#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the benchmark reads of the running process: a monotonic clock shared by every process of a run,
// and the process's memory as the kernel counts it.

// Nanoseconds of CLOCK_MONOTONIC: the same clock in the driver and in the programs it starts.
std::int64_t NowNs();

// When the driver started this process (KUTERMIK_BENCH_START_NS), or now when it was started otherwise.
std::int64_t ProcessStartNs();

// Resident memory of this process, in MB (2^20 bytes).
struct MemoryReading
{
    double residentMb = 0;  // VmRSS
    double peakMb = 0;      // VmHWM: the most resident since the start or the last ResetPeakMemory
    double sharedXMb = 0;   // resident in X shared-memory segments (/SYSV... in smaps)
};

// Reads /proc/self/status and /proc/self/smaps.
MemoryReading ReadMemory();

// Starts the peak (VmHWM) over from the memory resident now.
void ResetPeakMemory();

// The middle value, or the mean of the two middle values; 0 for none.
double Median(std::vector<double> values);

// The value at the given fraction (0 to 1) of the sorted values, the nearest rank; 0 for none.
double Quantile(std::vector<double> values, double fraction);

// The slope of the least-squares line through the values taken at 0, 1, 2, ...; 0 for fewer than two.
double SlopePerStep(const std::vector<double>& values);
