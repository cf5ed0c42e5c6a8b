#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Sets the training log beside the test program aside for one test and puts it back afterwards, so each
// test starts without a log and leaves none behind.
class CTrainingLogGuard
{
public:
    CTrainingLogGuard();
    ~CTrainingLogGuard();

    // The text of the log now, or nothing when there is none.
    std::optional<std::string> Text() const;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::optional<std::string> m_saved;
};
