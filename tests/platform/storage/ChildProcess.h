#pragma once
// Runs a piece of a test in a forked child process: for limits that must not touch
// the test program (RLIMIT_FSIZE), and for file modes, which root ignores. A test
// running as root switches such a child to the unprivileged user below; the files the
// child must own are handed to that user first (Own).

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>

namespace Engine {

/// The user ("nobody" on Debian) that an unprivileged child started as root runs as.
constexpr uid_t kUnprivilegedId = 65534;

enum class ChildOutcome { Passed, Failed, CannotDropRoot };

inline void PrintTo(ChildOutcome outcome, std::ostream* out) {
    *out << (outcome == ChildOutcome::Passed ? "passed" : outcome == ChildOutcome::Failed ? "failed" : "cannot drop root");
}

inline bool RunningAsRoot() { return ::geteuid() == 0; }

/// Gives `path` to the user an unprivileged child runs as; nothing to do when not root.
inline void Own(const std::filesystem::path& path) {
    if (RunningAsRoot() && ::lchown(path.c_str(), kUnprivilegedId, kUnprivilegedId) != 0) {
        ADD_FAILURE() << "cannot hand " << path << " to user " << kUnprivilegedId << ": " << std::strerror(errno);
    }
}

/// Runs `body` in a forked child, without root privileges when `dropRoot`. The child
/// prints its own assertion failures and reports through its exit status whether
/// there were any. Call with no failure recorded yet, or the child inherits it.
inline ChildOutcome RunInChild(const std::function<void()>& body, bool dropRoot = false) {
    constexpr int kCannotDropRoot = 77;
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "fork failed: " << std::strerror(errno);
        return ChildOutcome::Failed;
    }
    if (child == 0) {
        if (dropRoot && RunningAsRoot() &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedId) != 0 || ::setuid(kUnprivilegedId) != 0)) {
            ::_exit(kCannotDropRoot);
        }
        body();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        ADD_FAILURE() << "the child process did not exit normally (status " << status << ")";
        return ChildOutcome::Failed;
    }
    if (WEXITSTATUS(status) == kCannotDropRoot) return ChildOutcome::CannotDropRoot;
    return WEXITSTATUS(status) == 0 ? ChildOutcome::Passed : ChildOutcome::Failed;
}

inline ChildOutcome RunUnprivileged(const std::function<void()>& body) { return RunInChild(body, true); }

}  // namespace Engine
