/*
 * Forks a child, moves it into fresh user and mount namespaces, and carries one string back to the
 * parent through a pipe. In the child the order is fixed: the namespaces, then the caller's
 * set-up, then the check, each step running only when the earlier ones returned an empty string.
 * The exit code tells the parent what the text is: a check's report for 0, the reason for a failed
 * set-up for Unavailable. The hanging-resolver run is the same path with a ready-made set-up.
 */
#include "tests/common/NamespaceChild.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace Testing {
namespace {

/// A child that cannot be set up exits with this code; its text says why.
constexpr int Unavailable = 2;

void WriteAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = write(fd, text.data() + sent, text.size() - sent);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// The flush comes before the stream is tested, because a write refused by /proc shows only when
// the buffered text reaches the kernel.
bool WriteFile(const char* path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    return static_cast<bool>(file.flush());
}

std::string MakeNamespaces(bool ownNetwork) {
    // The ids are read before unshare: inside the new user namespace, until a map is written,
    // these calls give the overflow id.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS | (ownNetwork ? CLONE_NEWNET : 0)) != 0) return FailedStep("unshare");
    // A map line holds the inside id, the outside id and a length: uid 1000 gives "0 1000 1",
    // which makes the caller root inside. setgroups must be denied before gid_map is written, or
    // the kernel refuses that write to an unprivileged process.
    if (!WriteFile("/proc/self/setgroups", "deny") || !WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        return "cannot map the user into its namespace";
    // Private propagation for the whole tree keeps later bind mounts inside this namespace.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return FailedStep("making the mounts private");
    return "";
}

/// Raises the loopback and leaves a socket on 127.0.0.1:53 that no one reads
/// (queries wait in its buffer, never answered), open until the child exits.
std::string SilentResolver(const std::filesystem::path& resolvConf) {
    const int control = socket(AF_INET, SOCK_DGRAM, 0);
    ifreq loopback{};
    std::strncpy(loopback.ifr_name, "lo", IFNAMSIZ - 1);
    if (control < 0 || ioctl(control, SIOCGIFFLAGS, &loopback) != 0) return FailedStep("reading the loopback");
    loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP);
    if (ioctl(control, SIOCSIFFLAGS, &loopback) != 0) return FailedStep("raising the loopback");
    close(control);

    // Closing this socket would let the kernel reject queries at once, so lookups would fail
    // instead of hanging.
    const int resolver = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(53);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (resolver < 0 || bind(resolver, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return FailedStep("binding the silent resolver");
    if (!WriteFile(resolvConf.c_str(), "nameserver 127.0.0.1\n")) return "cannot write " + resolvConf.string();
    return BindMount(resolvConf, "/etc/resolv.conf");
}

}  // namespace

// Reads errno, so it must be called before another library call can change it.
std::string FailedStep(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

std::string BindMount(const std::string& source, const std::string& target) {
    if (mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return FailedStep(("mounting " + source + " over " + target).c_str());
    return "";
}

NamespaceOutcome InNamespaces(bool ownNetwork, const std::function<std::string()>& setUp,
                              const std::function<std::string()>& check) {
    int channel[2];
    if (pipe(channel) != 0) return {false, FailedStep("pipe")};
    const pid_t child = fork();
    if (child < 0) return {false, FailedStep("fork")};
    if (child == 0) {
        close(channel[0]);
        std::string problem = MakeNamespaces(ownNetwork);
        if (problem.empty()) problem = setUp();
        WriteAll(channel[1], problem.empty() ? check() : problem);
        // No exit handlers: they belong to the parent's test run.
        _exit(problem.empty() ? 0 : Unavailable);
    }
    // While the parent holds a write end, the read below would never reach end of file.
    close(channel[1]);
    std::string text;
    char buffer[512];
    // The pipe is drained before waitpid: a report larger than the pipe's buffer would otherwise
    // block the child in write while the parent waits for its exit.
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return {true, "the check's process did not exit normally (status " + std::to_string(status) + ")"};
    if (WEXITSTATUS(status) == Unavailable) return {false, text};
    return {true, text};
}

NamespaceOutcome WithHangingResolver(const std::function<std::string()>& check) {
    // The path is fixed before the fork, so the child writes the very file that the parent removes
    // after the child has ended.
    const std::filesystem::path resolvConf =
        std::filesystem::temp_directory_path() / ("silent-resolver-" + std::to_string(getpid()) + ".conf");
    NamespaceOutcome outcome = InNamespaces(true, [&] { return SilentResolver(resolvConf); }, check);
    std::filesystem::remove(resolvConf);
    return outcome;
}

}  // namespace Testing
