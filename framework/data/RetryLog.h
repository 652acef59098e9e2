#pragma once
// The log of a download that retries until it succeeds: the first failure is
// written, then only every 60th (about once a minute at one attempt a
// second), each with its count, so a file that stays missing does not flood
// the log for the whole run.

#include <string>
#include <string_view>

namespace Quorvel::Standard {

class RetryLog {
public:
    static constexpr int Interval = 60;

    /// `routine` and `url` name the download in every line.
    RetryLog(std::string_view routine, std::string_view url);

    /// Counts one failure with its reason; writes it (as a warning) when it is
    /// the first or a multiple of Interval after it. Returns whether it wrote.
    bool Failed(std::string_view reason);
    [[nodiscard]] int Failures() const { return failures; }
    /// The line's opening, "<routine> <url>".
    [[nodiscard]] const std::string& Subject() const { return subject; }

private:
    std::string subject;
    int failures = 0;
};

}  // namespace Quorvel::Standard
