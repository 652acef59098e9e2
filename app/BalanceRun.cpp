/*
 * Spreads the runs of a balance report over forked child processes and gathers their results
 * through pipes. A first child learns the stage count, from which the tally numbers all runs. Each
 * worker then plays a fixed share of those numbers and writes a line per run, which the parent
 * adds to its own tally. Children share no memory with the parent, so text on the pipe is the only
 * way back. They are ended and waited for before their folder is removed and the report is
 * written.
 */
#include "app/BalanceRun.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/BalanceChart.h"
#include "app/BalanceJob.h"
#include "app/BalanceTally.h"
#include "app/Counted.h"
#include "app/Formatted.h"
#include "app/GameStart.h"
#include "game/flow/MainScene.h"
#include "game/flow/World.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/window/StopSignals.h"

namespace App {

using namespace Engine;

namespace {

/// A child process and the pipe it reports on, a line per finished run:
/// "INDEX WON SHOTS SECONDS FALLEN", or "! WHY" when it cannot go on.
struct Child {
    pid_t pid = -1;
    // The read end in the parent, -1 once it is closed.
    int fd = -1;
    // Bytes received after the last newline: the start of a line whose rest has yet to arrive.
    std::string pending;
};

// A single write may take only part of the text, so this goes on from where the last one ended,
// and retries one that a signal interrupted.
void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return;  // the parent is gone: nobody is left to tell
        done += static_cast<std::size_t>(wrote);
    }
}

/// Starts a child that runs `work` with the write end of its pipe and ends with its code.
std::optional<Child> Spawn(const std::vector<Child>& others, const std::function<int(int fd)>& work) {
    int fds[2];
    if (::pipe(fds) != 0) {
        Log::Error("cannot make a pipe for a balance child: ", std::strerror(errno));
        return std::nullopt;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        Log::Error("cannot start a balance child: ", std::strerror(errno));
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(fds[0]);
        // The fork copied the read ends of the earlier children's pipes. Kept open here, they
        // would hide from those children that the parent is gone.
        for (const Child& other : others) ::close(other.fd);
        // Several children share the parent's terminal, so only errors may reach it.
        Log::SetConsoleLevel(LogLevel::Error);
        const int code = work(fds[1]);
        ::close(fds[1]);
        // The parent's buffered output and exit handlers are the parent's.
        ::_exit(code);
    }
    ::close(fds[1]);
    // The parent has closed its copy of the write end by now. Otherwise its reads would not see
    // the end of the pipe when the child exits, and later children would inherit that copy.
    return Child{pid, fds[0], {}};
}

/// The game's stage count, learnt in a child so that this process starts
/// nothing (the sound's thread, say) that its children could not inherit.
Result<int> CountStages(const Options& base, const std::filesystem::path& folder) {
    std::optional<Child> probe = Spawn({}, [&](int fd) {
        auto store = KeyValueStore::Open(folder / "store.db");
        if (!store) {
            WriteAll(fd, "! cannot open the saved data: " + store.ErrorText() + "\n");
            return 1;
        }
        auto started = StartGame(base, store.Value().get());
        if (!started) {
            WriteAll(fd, "! " + started.ErrorText() + "\n");
            return 1;
        }
        const Game::World* world = started.Value()->Conductor()->world.Get();
        // Without a world the answer is 0, which the parent turns into an error.
        WriteAll(fd, std::to_string(world ? world->StageCount() : 0) + "\n");
        return 0;
    });
    if (!probe) return Error{"cannot start the balance runs"};
    std::string text;
    char buffer[4096];
    // Reads to the end of the pipe before waiting for the child, so a child blocked on a full pipe
    // cannot hold up both sides.
    for (ssize_t got; (got = ::read(probe->fd, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(probe->fd);
    ::waitpid(probe->pid, nullptr, 0);
    // Takes the reason between the mark and the newline: in "! no content\n" the newline is at 12,
    // so 10 characters from position 2 are kept.
    if (text.starts_with("! ")) return Error{text.substr(2, text.find('\n') - 2)};
    // A child that died without a word leaves the text empty, which reads as 0 and fails the check
    // below.
    const int stages = std::atoi(text.c_str());
    if (stages <= 0) return Error{"the game has no stages to balance"};
    return stages;
}

// Plays every `step`-th run from `first`. With 3 jobs and 10 runs, job 1 plays 1, 4 and 7, so the
// jobs cover each run once without talking to one another. `tally` is this process's copy and only
// translates indices; results go out through `fd`.
int Work(const Options& base, const BalanceTally& tally, int first, int step, const std::filesystem::path& folder, int fd) {
    auto store = KeyValueStore::Open(folder / "store.db");
    if (!store) {
        WriteAll(fd, "! cannot open the saved data: " + store.ErrorText() + "\n");
        return 1;
    }
    for (int index = first; index < tally.Total(); index += step) {
        const BalanceRunSpec run = tally.Run(index);
        auto outcome = PlayBalanceStage(base, *store.Value(), run.stage, run.seed, run.skill);
        // Comes before the check of `outcome`, because a stop also makes the run fail and would
        // otherwise be reported as an error.
        if (StopSignals::Received() != 0) return 0;
        if (!outcome) {
            WriteAll(fd, Formatted("! stage %d, seed %llu, skill %.2f: %s\n", run.stage, static_cast<unsigned long long>(run.seed),
                                   run.skill, outcome.ErrorText().c_str()));
            return 1;
        }
        const BalanceOutcome& o = outcome.Value();
        // 17 significant digits bring a double back exactly when the parent reads it.
        WriteAll(fd, Formatted("%d %d %d %.17g %d\n", index, o.won ? 1 : 0, o.shots, o.seconds, o.fallen));
    }
    return 0;
}

/// Shows how far the runs are: a bar redrawn in place on a terminal, else a
/// line each time a stage has all its runs at a skill.
class Progress {
public:
    /// `quiet`: shows nothing.
    Progress(int total, bool quiet) : total(total), quiet(quiet), terminal(::isatty(STDOUT_FILENO) == 1) {}

    // Expects `row` to have been added to `tally` already, so that the count includes the run just
    // finished.
    void Finished(const BalanceTally& tally, const BalanceRow& row) {
        if (quiet) return;
        if (terminal) {
            constexpr int Width = 40;
            // Integer division rounds down, so the bar is full only at the last run: 25 of 100
            // runs fill 10 of the 40 places.
            const int filled = Width * tally.Finished() / total;
            std::printf("\r[%s%s] %d/%d runs", std::string(static_cast<std::size_t>(filled), '#').c_str(),
                        std::string(static_cast<std::size_t>(Width - filled), '.').c_str(), tally.Finished(), total);
            drawn = true;
        } else if (tally.RowComplete(row)) {
            std::printf("skill %.2f  stage %2d: %d runs, %d won\n", row.skill, row.stage, row.runs, row.won);
        }
        // The bar has no newline, so it would otherwise sit in the buffer.
        std::fflush(stdout);
    }
    /// Ends the bar's line before anything else is printed.
    void Close() {
        if (drawn) std::printf("\n");
        drawn = false;
    }

private:
    int total;
    bool quiet;
    bool terminal;
    // True while a bar stands on the terminal without its newline.
    bool drawn = false;
};

/// Reads what the children report until every one has ended, a stop signal
/// comes, or one cannot go on (its reason is returned).
std::optional<std::string> Collect(std::vector<Child>& children, BalanceTally& tally, Progress& progress) {
    std::vector<pollfd> polled;
    while (true) {
        // Checked on each pass. The 200 ms limit on the poll below keeps a signal from going
        // unnoticed while the children are silent.
        if (StopSignals::Received() != 0) return std::nullopt;
        polled.clear();
        for (const Child& child : children) {
            if (child.fd >= 0) polled.push_back({child.fd, POLLIN, 0});
        }
        // Every pipe has reached its end, so no more results can come.
        if (polled.empty()) return std::nullopt;
        if (::poll(polled.data(), polled.size(), 200) < 0) {
            if (errno == EINTR) continue;
            return std::string("cannot wait for the balance children: ") + std::strerror(errno);
        }
        for (Child& child : children) {
            const auto found = std::find_if(polled.begin(), polled.end(), [&](const pollfd& p) { return p.fd == child.fd; });
            // Any event counts, not just POLLIN: a hang-up must lead to the read that returns 0
            // and closes the pipe.
            if (found == polled.end() || found->revents == 0) continue;
            char buffer[4096];
            const ssize_t got = ::read(child.fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                ::close(child.fd);
                child.fd = -1;
                continue;
            }
            child.pending.append(buffer, static_cast<std::size_t>(got));
            // One read may hold several lines or end inside one. Whole lines are handled here and
            // the remainder stays in `pending` for the next read.
            for (std::size_t end; (end = child.pending.find('\n')) != std::string::npos;) {
                const std::string line = child.pending.substr(0, end);
                child.pending.erase(0, end + 1);
                if (line.starts_with("! ")) return line.substr(2);
                std::istringstream in(line);
                int index = 0, won = 0;
                BalanceOutcome outcome;
                // The index must be in range before `Add`, which uses it to pick a row unchecked.
                if (!(in >> index >> won >> outcome.shots >> outcome.seconds >> outcome.fallen) || index < 0 || index >= tally.Total()) {
                    return "a balance child reported '" + line + "'";
                }
                outcome.won = won != 0;
                progress.Finished(tally, tally.Add(index, outcome));
            }
        }
    }
}

/// Ends the children still running (on a stop or a failure) and waits for every one.
void EndChildren(std::vector<Child>& children, bool stop) {
    // All children are signalled before any is waited for, so they can wind down at the same time.
    for (Child& child : children) {
        if (stop) ::kill(child.pid, SIGTERM);
        if (child.fd >= 0) ::close(child.fd);
        child.fd = -1;
    }
    for (const Child& child : children) {
        int status = 0;
        // A signal may interrupt the wait; giving up then would leave the child unreaped and
        // perhaps still using its folder.
        while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

// `mkdtemp` writes the final name over the X's in `pattern`, hence the local string. An empty path
// means failure.
std::filesystem::path MakeWorkFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sinkhole-balance-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

int RunBalance(const Options& options) {
    const auto began = std::chrono::steady_clock::now();
    // The children play without a window: their sound goes nowhere, without probing for a device.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A copy, so the caller's options stay as given while each run is forced to be windowless,
    // offline and without ads.
    Options base = options;
    base.headless = true;
    base.offline = true;
    base.noAds = true;
    std::vector<float> skills = options.skills.empty() ? std::vector<float>{DefaultSkill} : options.skills;
    // Content problems are judged by the runs at skill 1, so it is added when not asked for:
    // `--skill 0.5` plays 0.5 and 1.
    if (std::find(skills.begin(), skills.end(), 1.0f) == skills.end()) skills.push_back(1.0f);

    const std::filesystem::path work = MakeWorkFolder();
    if (work.empty()) {
        std::fprintf(stderr, "sinkhole: cannot make a folder for the balance runs: %s\n", std::strerror(errno));
        return 1;
    }
    const auto removeWork = [&] {
        // The error code overload does not throw, so a failed removal costs a warning and not the
        // report.
        std::error_code error;
        std::filesystem::remove_all(work, error);
        if (error) Log::Warning("cannot remove the balance runs' folder '", work.string(), "': ", error.message());
    };
    const Result<int> stages = CountStages(base, work / "probe");
    if (!stages) {
        std::fprintf(stderr, "sinkhole: %s\n", stages.ErrorText().c_str());
        removeWork();
        return 1;
    }
    BalanceTally tally(skills, stages.Value(), options.seeds, options.seed);
    // `hardware_concurrency` may return 0 when the count is unknown.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Never more children than runs: 5 runs on 8 cores start 5.
    const int jobs = std::min(options.jobs > 0 ? options.jobs : cores, tally.Total());
    if (!options.quiet) {
        std::printf("balance: %s x %s at %s: %s in %s\n", Counted(tally.Stages(), "stage", "stages").c_str(),
                    Counted(tally.Seeds(), "seed", "seeds").c_str(), Counted(static_cast<long long>(skills.size()), "skill", "skills").c_str(),
                    Counted(tally.Total(), "run", "runs").c_str(), Counted(jobs, "child process", "child processes").c_str());
        // Flushed before the forks, so that no child carries a copy of this line in its buffer.
        std::fflush(stdout);
    }

    std::vector<Child> children;
    std::optional<std::string> failure;
    for (int job = 0; job < jobs && !failure; ++job) {
        const std::filesystem::path folder = work / std::to_string(job);
        // Each child gets a folder of its own, so no two of them open the same store.
        std::optional<Child> child =
            Spawn(children, [&](int fd) { return Work(base, tally, job, jobs, folder, fd); });
        if (!child) {
            failure = "cannot start the balance runs";
        } else {
            children.push_back(std::move(*child));
        }
    }
    Progress progress(tally.Total(), options.quiet);
    if (!failure) failure = Collect(children, tally, progress);
    // Read once, so that ending the children and choosing the exit code go by the same answer.
    const int signal = StopSignals::Received();
    EndChildren(children, signal != 0 || failure.has_value());
    progress.Close();
    // Only after `EndChildren`, since the children keep their stores in this folder.
    removeWork();

    int code = 0;
    // A failure takes precedence over a signal in the exit code. Either way the report of the
    // finished runs follows.
    if (failure) {
        std::fprintf(stderr, "sinkhole: %s\n", failure->c_str());
        code = 1;
    } else if (signal != 0) {
        code = StopSignals::ExitCode(signal);
    }
    std::printf("%s", tally.Table().c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("balance: %d of %d runs finished in %.1f s\n", tally.Finished(), tally.Total(), seconds);

    const std::filesystem::path out = options.outDir.empty() ? std::filesystem::path(".") : std::filesystem::path(options.outDir);
    // Each step runs only if the one before succeeded, so `written` keeps the first error.
    Result<void> written = Files::CreateFolders(out);
    if (written) written = Files::WriteText(out / "balance.svg", BalanceSvg(tally));
    if (written) written = Files::WriteText(out / "balance.json", tally.Json());
    if (!written) {
        std::fprintf(stderr, "sinkhole: %s\n", written.ErrorText().c_str());
        return 1;
    }
    if (!options.quiet) std::printf("wrote %s and %s\n", (out / "balance.svg").c_str(), (out / "balance.json").c_str());
    return code;
}

}  // namespace App
