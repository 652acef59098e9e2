/*
 * Starts a desktop program with a URL as its single argument and returns without waiting for it to
 * finish. Open first asks AdmitUrl, then builds a SpawnSetup, spawns the program and hands the
 * process id to a detached thread that reaps it and logs a bad exit. A true result therefore means
 * only that the program was started; a later failure shows up in the log alone.
 */
#include "platform/device/DesktopUrlOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/core/Log.h"
#include "platform/device/UrlAdmission.h"

extern char** environ;

namespace Engine {
namespace {

std::string Reason(int error) { return std::error_code(error, std::generic_category()).message(); }

// How the program is started, owned for the length of one spawn.
class SpawnSetup {
public:
    // Both objects must be initialised before any further call on them, and the two flags record
    // which were, so that the destructor destroys just those.
    SpawnSetup() {
        actionsMade = Check(posix_spawn_file_actions_init(&actions), "file actions");
        attributesMade = Check(posix_spawnattr_init(&attributes), "attributes");
        if (!actionsMade || !attributesMade) return;
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        Check(posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0), "input");
        // Closes descriptors 3 and up in the child, so the program does not hold on to the game's
        // open files and sockets.
        Check(posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1), "descriptors");
        // A spawned program inherits blocked and ignored signals; an empty mask and default
        // handling keep the game's choices out of it. Both settings take effect only through the
        // flags set below.
        Check(posix_spawnattr_setsigmask(&attributes, &none), "signal mask");
        Check(posix_spawnattr_setsigdefault(&attributes, &all), "signal handlers");
        Check(posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF), "flags");
    }
    ~SpawnSetup() {
        if (actionsMade) posix_spawn_file_actions_destroy(&actions);
        if (attributesMade) posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    /// Empty when every step succeeded, else what failed.
    [[nodiscard]] const std::string& Failure() const { return failure; }
    const posix_spawn_file_actions_t* Actions() const { return &actions; }
    const posix_spawnattr_t* Attributes() const { return &attributes; }

private:
    bool Check(int code, const char* what) {
        // Keeps the first failure; later steps still run but do not overwrite it.
        if (code != 0 && failure.empty()) failure = Log::Concat("cannot set up its ", what, ": ", Reason(code));
        return code == 0;
    }

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    bool actionsMade = false;
    bool attributesMade = false;
    std::string failure;
};

// Waits for the started program on a thread of its own and logs how it failed, if it did.
void WaitInBackground(pid_t child, const std::string& program, const std::string& url) {
    // Captures copies, because the detached thread can outlive the caller's strings.
    auto wait = [child, program, url] {
        int status = 0;
        pid_t waited = 0;
        do {
            // A signal handler can interrupt the wait with EINTR, so it is repeated; without a
            // completed wait the ended child would remain a zombie.
            waited = ::waitpid(child, &status, 0);
        } while (waited < 0 && errno == EINTR);
        if (waited < 0) {
            // ECHILD: the process ignores SIGCHLD, so the system has reaped it already.
            if (errno != ECHILD) Log::Error("Cannot wait for '", program, "' (process ", child, "): ", Reason(errno));
        } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            Log::Warning("'", program, "' did not open '", url, "': it exited with status ", WEXITSTATUS(status));
        } else if (WIFSIGNALED(status)) {
            Log::Warning("'", program, "' opening '", url, "' was ended by signal ", WTERMSIG(status));
        }
    };
    try {
        std::thread(std::move(wait)).detach();
    } catch (const std::system_error& error) {
        Log::Error("Cannot start a thread to wait for '", program, "' (process ", child, "): ", error.what(),
                   "; it stays a defunct process until the game ends");
    }
}

}  // namespace

DesktopUrlOpener::DesktopUrlOpener(std::string program) : program(std::move(program)) {}

bool DesktopUrlOpener::Open(std::string_view url) {
    if (!AdmitUrl(url)) return false;
    std::string address(url);
    SpawnSetup setup;
    if (!setup.Failure().empty()) {
        Log::Error("Cannot start '", program, "' to open '", address, "': ", setup.Failure());
        return false;
    }
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // Looks the program up in PATH when its name has no slash, and returns the error number
    // directly, so errno is not consulted.
    const int code = ::posix_spawnp(&child, program.c_str(), setup.Actions(), setup.Attributes(), arguments, environ);
    if (code != 0) {
        Log::Error("Cannot start '", program, "' to open '", address, "': ", Reason(code));
        return false;
    }
    WaitInBackground(child, program, address);
    return true;
}

}  // namespace Engine
