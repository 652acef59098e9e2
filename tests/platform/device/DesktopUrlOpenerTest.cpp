/*
 * Checks that opening an address starts a program with that address as its single argument, and
 * that failures reach the log. The fixture writes a script that plays the URL handler and appends
 * what it received to a file. Open may return before the program has ended, so a test first waits
 * until this process has no children left and only then reads the file. Programs that cannot be
 * started must make Open itself return false.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/desktop/DesktopUrlOpener.h"
#include "tests/common/CaseName.h"
#include "tests/platform/files/TempFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// An upper bound and not a delay: the waits that use it return as soon as their condition holds.
constexpr auto kPatience = std::chrono::seconds(20);

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The processes whose parent is this one, running or defunct.
std::vector<int> ChildProcesses() {
    std::vector<int> children;
    const std::string self = std::to_string(::getpid());
    // With an error code, a /proc that cannot be opened gives an empty list where the other
    // overload would throw.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        // Only entries named entirely in digits are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        // "pid (command) state ppid ...": the command may hold spaces, so read after its last ')'.
        const std::string stat = ReadAll(entry.path() / "stat");
        const std::size_t close = stat.rfind(')');
        // A process may vanish between the listing and this read; its text is then empty and it is
        // skipped.
        if (close == std::string::npos) continue;
        std::istringstream rest(stat.substr(close + 1));
        std::string state, parent;
        // For "42 (a b) S 17" this reads "S" as the state and "17" as the parent.
        rest >> state >> parent;
        if (parent == self) children.push_back(std::stoi(name));
    }
    return children;
}

// True once every process this one started has ended and been waited for.
bool AllChildrenReaped() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // An ended child stays listed in /proc until its parent waits for it, so an empty list shows
    // that it was waited for and not merely that it ended.
    while (!ChildProcesses().empty()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A log sink that the opener's waiting thread may write to while the test reads it.
class SharedLog : public LogSink {
public:
    // The members are ready before this body runs, so lines may arrive from here on. The
    // destructor unregisters before the members go away.
    SharedLog() { Log::AddSink(this); }
    ~SharedLog() override { Log::RemoveSink(this); }
    // The log holds this object's address, so a copy would not be registered, yet would unregister
    // itself when destroyed.
    SharedLog(const SharedLog&) = delete;
    SharedLog& operator=(const SharedLog&) = delete;

    void Write(LogLevel level, std::string_view message) override {
        std::lock_guard lock(mutex);
        // The text is copied because the view is only good for the length of the call.
        lines.push_back({level, std::string(message)});
        changed.notify_all();
    }
    /// Waits for a line at `level` holding `fragment`; false when none came.
    bool WaitFor(LogLevel level, const std::string& fragment) {
        std::unique_lock lock(mutex);
        // The condition is tested before the first sleep, so a line written before this call is
        // found as well. The lock is released while waiting, which lets Write get in.
        return changed.wait_for(lock, kPatience, [&] { return Has(level, fragment); });
    }
    std::size_t Size() {
        std::lock_guard lock(mutex);
        return lines.size();
    }

private:
    // The caller must already hold the mutex; locking it here again would go wrong, as a
    // std::mutex is not recursive.
    bool Has(LogLevel level, const std::string& fragment) const {
        for (const LogCapture::Line& line : lines) {
            if (line.level == level && line.message.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<LogCapture::Line> lines;
};

// A stand-in for the URL handler: a script in a fresh folder that appends each
// call's arguments (one line each), whether it inherited the test's open
// descriptor, and where its input comes from, to the file `calls`. The test's
// own input is a pipe meanwhile, so an inherited input would show.
class DesktopUrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Opened without close-on-exec, as a library's descriptor may be.
        const int opened = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(opened, 0);
        // F_DUPFD picks the lowest free descriptor from 50 up and leaves close-on-exec unset, so a
        // started program would inherit it unless the opener prevents that.
        inheritable = ::fcntl(opened, F_DUPFD, 50);
        ::close(opened);
        ASSERT_GE(inheritable, 50);
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        // The real input is saved before the pipe replaces it, so that TearDown can put it back.
        savedInput = ::dup(STDIN_FILENO);
        ASSERT_GE(::dup2(pipeEnds[0], STDIN_FILENO), 0);
        ::close(pipeEnds[0]);
        pipeWrite = pipeEnds[1];
        // Written last because the script's text contains the number of the inheritable
        // descriptor.
        WriteScript(folder / "open-url", "");
    }
    void TearDown() override {
        ::dup2(savedInput, STDIN_FILENO);
        ::close(savedInput);
        ::close(pipeWrite);
        ::close(inheritable);
    }

    void WriteScript(const fs::path& file, const std::string& ending) {
        const std::string calls = (folder / "calls").string();
        // The temporary stream closes the file at the end of this statement, before anything runs
        // it; Linux refuses to execute a file that is open for writing. The `ending` comes after
        // the recording block, so a script that exits with an error has still recorded its call.
        std::ofstream(file) << "#!/bin/sh\n"
                            << "{\n"
                            << "  echo \"call with $# argument(s)\"\n"
                            << "  printf '%s\\n' \"$@\"\n"
                            << "  if [ -e /proc/self/fd/" << inheritable << " ]; then echo 'descriptor inherited'; fi\n"
                            << "  echo \"input from $(readlink /proc/self/fd/0)\"\n"
                            << "} >> '" << calls << "'\n"
                            << ending;
        // A newly written file has no execute permission, so it is added here.
        fs::permissions(file, fs::perms::owner_all);
    }
    std::string Calls() const { return ReadAll(folder / "calls"); }

    TempFolder folder;
    int inheritable = -1;
    int savedInput = -1;
    int pipeWrite = -1;
};

// The exact text expected for one call. A split argument, an inherited descriptor or a different
// input would add or change a line and break the match.
std::string OneCall(const std::string& url) {
    return "call with 1 argument(s)\n" + url + "\ninput from /dev/null\n";
}

TEST_F(DesktopUrlOpenerTest, HandsTheWholeAddressOverAsOneUnchangedArgumentWithoutAShell) {
    const std::string marker = (folder / "ran").string();
    // Each shell construct would create a file with its own suffix, so a failure tells which part
    // was interpreted.
    const std::string url = "https://example.com/a b?q=\"double\"&x='single';touch " + marker + "-semicolon;$(touch " +
                            marker + "-substitution)&touch " + marker + "-ampersand|touch " + marker + "-pipe`touch " +
                            marker + "-backtick` > " + marker + "-redirect";
    LogCapture log;

    EXPECT_TRUE(DesktopUrlOpener((folder / "open-url").string()).Open(url));

    // The call file is complete only when the script has ended, so the test stops here if that
    // never happens.
    ASSERT_TRUE(AllChildrenReaped()) << "the started program was not waited for";
    EXPECT_EQ(Calls(), OneCall(url));
    for (const char* suffix : {"-semicolon", "-substitution", "-ampersand", "-pipe", "-backtick", "-redirect"}) {
        EXPECT_FALSE(fs::exists(marker + suffix)) << "a shell ran part of the address: " << suffix;
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DesktopUrlOpenerTest, LooksABareProgramNameUpOnThePath) {
    const char* oldPath = std::getenv("PATH");
    // Copied at once, since the setenv below may invalidate the pointer that getenv returned.
    const std::string savedPath = oldPath ? oldPath : "";
    // The folder goes in front so its script is found first, and the old entries stay because the
    // script itself calls readlink.
    ASSERT_EQ(::setenv("PATH", (folder.Path().string() + ":" + savedPath).c_str(), 1), 0);

    const bool opened = DesktopUrlOpener("open-url").Open("mailto:someone@example.com");

    ASSERT_EQ(::setenv("PATH", savedPath.c_str(), 1), 0);
    EXPECT_TRUE(opened);
    ASSERT_TRUE(AllChildrenReaped());
    EXPECT_EQ(Calls(), OneCall("mailto:someone@example.com"));
}

TEST_F(DesktopUrlOpenerTest, ARefusedAddressStartsNothing) {
    LogCapture log;
    DesktopUrlOpener opener((folder / "open-url").string());

    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_FALSE(opener.Open("-x"));
    // An accepted address comes last: the single recorded call then shows both that the opener
    // still works and that the two refused ones started nothing.
    EXPECT_TRUE(opener.Open("https://example.com"));

    ASSERT_TRUE(AllChildrenReaped());
    EXPECT_EQ(Calls(), OneCall("https://example.com"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Refused to open"), 2);
}

TEST_F(DesktopUrlOpenerTest, AFailureTheProgramReportsIsLoggedOnceItHasEnded) {
    WriteScript(folder / "failing-open-url", "exit 3\n");
    // The warning is written from another thread after Open has returned, which is why this sink
    // with a lock is used.
    SharedLog log;

    // True means that the program was started, not that it succeeded; its exit status shows up
    // only in the log.
    EXPECT_TRUE(DesktopUrlOpener((folder / "failing-open-url").string()).Open("https://example.com/x"));

    EXPECT_TRUE(log.WaitFor(LogLevel::Warning, "did not open 'https://example.com/x': it exited with status 3"));
    EXPECT_TRUE(AllChildrenReaped());
    EXPECT_EQ(log.Size(), 1u);
}

struct MissingProgramCase {
    std::string name;
    std::string program;  // relative to the test's folder when it holds a '/'
    std::string reason;
};

class DesktopUrlOpenerMissing : public DesktopUrlOpenerTest,
                                public ::testing::WithParamInterface<MissingProgramCase> {};

TEST_P(DesktopUrlOpenerMissing, AProgramThatCannotBeStartedGivesFalseAndAnErrorNamingIt) {
    const MissingProgramCase& c = GetParam();
    // Created without execute permission, so starting it fails with "Permission denied" although
    // the file exists.
    std::ofstream(folder / "not-executable") << "#!/bin/sh\n";
    // A bare name is passed on unchanged so that it is looked up on the PATH; a name with a '/' is
    // placed inside the test's folder.
    const std::string program =
        c.program.find('/') == std::string::npos ? c.program : (folder / c.program).string();
    LogCapture log;

    EXPECT_FALSE(DesktopUrlOpener(program).Open("https://example.com/page"));

    EXPECT_EQ(log.Count(LogLevel::Error, "Cannot start '" + program + "' to open 'https://example.com/page': " +
                                             c.reason),
              1);
    // Checked without waiting: a failed start must leave no child behind, not even a defunct one,
    // by the time Open returns.
    EXPECT_TRUE(ChildProcesses().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Programs, DesktopUrlOpenerMissing,
    ::testing::Values(MissingProgramCase{"NotOnThePath", "sinkhole-no-such-url-opener", "No such file or directory"},
                      MissingProgramCase{"MissingPath", "./absent/open-url", "No such file or directory"},
                      MissingProgramCase{"NotExecutable", "./not-executable", "Permission denied"}),
    Testing::CaseName{});

}  // namespace
