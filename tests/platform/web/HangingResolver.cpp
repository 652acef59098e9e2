/*
 * Forks a child, moves it into fresh user, network and mount namespaces, and runs the check there
 * against a DNS port that is bound but not read. The child sends its text back through a pipe, and
 * its exit code tells a sandbox failure from the check's own result. The parent reads the pipe to
 * its end, then reaps the child and removes the temporary resolver file.
 */
#include "tests/platform/web/HangingResolver.h"

#include <arpa/inet.h>
#include <fcntl.h>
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

/// A child that cannot make its sandbox exits with this code; its text says why.
constexpr int Unavailable = 2;

// A pipe may take only part of the text at once, hence the loop. An error ends it quietly, and the
// reader then gets a shortened text.
void WriteAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = write(fd, text.data() + sent, text.size() - sent);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// Reads errno, so call it straight after the failing step, before another call can change it.
std::string Failed(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

// The flush comes before the stream is tested, so a write the kernel refuses counts as a failure
// instead of passing unseen when the file closes.
bool WriteFile(const char* path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    return static_cast<bool>(file.flush());
}

/// Makes the namespaces, the loopback, the silent resolver and its resolv.conf; "" or why not.
std::string MakeSandbox(const std::filesystem::path& resolvConf) {
    // Taken before unshare: inside the new user namespace the ids read as unmapped until the maps
    // below are written, and those maps need the outer ids.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET | CLONE_NEWNS) != 0) return Failed("unshare");
    // An unprivileged process may write gid_map only after setgroups is denied. Each map gives id
    // 0 inside to the caller outside, so user 1000 writes "0 1000 1".
    if (!WriteFile("/proc/self/setgroups", "deny") || !WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        return "cannot map the user into its namespace";
    // Keeps the bind mount below from spreading beyond this namespace.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Failed("making the mounts private");

    const int control = socket(AF_INET, SOCK_DGRAM, 0);
    ifreq loopback{};
    std::strncpy(loopback.ifr_name, "lo", IFNAMSIZ - 1);
    if (control < 0 || ioctl(control, SIOCGIFFLAGS, &loopback) != 0) return Failed("reading the loopback");
    loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP);
    if (ioctl(control, SIOCSIFFLAGS, &loopback) != 0) return Failed("raising the loopback");
    close(control);

    // Queries wait in this socket's buffer, read by no one and never answered;
    // it stays open until the child exits.
    const int resolver = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(53);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (resolver < 0 || bind(resolver, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return Failed("binding the silent resolver");

    if (!WriteFile(resolvConf.c_str(), "nameserver 127.0.0.1\n")) return "cannot write " + resolvConf.string();
    if (mount(resolvConf.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0) return Failed("mounting resolv.conf");
    return "";
}

}  // namespace

HangingResolverOutcome WithHangingResolver(const std::function<std::string()>& check) {
    // Named before the fork, so the child that writes the file and the parent that removes it
    // agree on the path.
    const std::filesystem::path resolvConf =
        std::filesystem::temp_directory_path() / ("hanging-resolver-" + std::to_string(getpid()) + ".conf");
    int channel[2];
    if (pipe(channel) != 0) return {false, Failed("pipe")};
    const pid_t child = fork();
    if (child < 0) return {false, Failed("fork")};
    if (child == 0) {
        close(channel[0]);
        const std::string problem = MakeSandbox(resolvConf);
        WriteAll(channel[1], problem.empty() ? check() : problem);
        // No exit handlers: they belong to the parent's test run.
        _exit(problem.empty() ? 0 : Unavailable);
    }
    // While the parent held a write end of its own, the read loop below would never see the end of
    // the pipe.
    close(channel[1]);
    std::string text;
    char buffer[512];
    // Read before waiting: a child whose text overfills the pipe would block in its write while
    // the parent blocked in waitpid.
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::filesystem::remove(resolvConf);
    // A crash in the child counts as a run with a failure text, so the caller does not take it for
    // a missing sandbox.
    if (!WIFEXITED(status)) return {true, "the check's process did not exit normally (status " + std::to_string(status) + ")"};
    if (WEXITSTATUS(status) == Unavailable) return {false, text};
    return {true, text};
}

}  // namespace Testing
