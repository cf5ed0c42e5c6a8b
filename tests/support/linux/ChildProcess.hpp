#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

// Starts a probe program with these arguments and waits until it writes its first byte to its output, which it
// does once it is under way; false when it never got there (it has ended by then, or could not start).
bool StartProbe(const std::filesystem::path& probe, const std::vector<std::string>& arguments, pid_t& pid);

// Starts a probe program with these arguments without waiting for it; false when it could not start.
bool SpawnProbe(const std::filesystem::path& probe, const std::vector<std::string>& arguments, pid_t& pid);

// Waits for the process to end; its exit code, or -1 when it did not exit by itself.
int WaitForExit(pid_t pid);
