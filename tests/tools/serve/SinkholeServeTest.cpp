// The built sinkhole-serve, started on a free port and asked through a real socket.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/common/CaseName.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/tools/serve/RawRequest.h"
#include "tests/tools/serve/ServeProcess.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of its statement, so the text is flushed before the check
// and before a server can read it. The check covers only that the file exists, not what it holds.
void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
    ASSERT_TRUE(fs::is_regular_file(file)) << file;
}

// The served folder beside a folder it must not reach: links into the folder
// are followed, links out of it (to a file or a folder) are not, and only
// regular files are sent.
class ServedFolder : public ::testing::Test {
protected:
    // Each entry here backs a row of the request table, so a change to a name or text has to be
    // made there too. A fatal failure in this method keeps the test body from running.
    void SetUp() override {
        fs::create_directories(site / "sub");
        fs::create_directories(secret);
        WriteFile(site / "a.txt", "served");
        WriteFile(site / "sub" / "b.json", "{}");
        WriteFile(secret / "key.txt", "private");
        // A relative target is looked up from the link's own folder, so this one leads to
        // site/a.txt whatever the working directory is.
        fs::create_symlink("a.txt", site / "inside-link.txt");
        fs::create_symlink(secret / "key.txt", site / "outside-link.txt");
        fs::create_directory_symlink(secret, site / "outside-folder");
        ASSERT_EQ(::mkfifo((site / "pipe").c_str(), 0600), 0);
        // Started only now: a server started before its folder exists refuses it.
        server.emplace(std::vector<std::string>{site.string()});
        // This takes the "Serving" line off the server's output, so the next ReadLine gives the
        // log line of the first request. A port of 0 means the start failed.
        port = server->ReadPort();
        ASSERT_GT(port, 0);
    }

    // The order of the members matters: site and secret are built from temp, and server, declared
    // after them, is destroyed first, so the process has ended before temp goes.
    Engine::TempFolder temp;
    fs::path site = temp / "site";
    fs::path secret = temp / "secret";
    std::optional<ServeProcess> server;
    int port = 0;
};

struct RequestCase {
    const char* name;
    const char* target;
    int status;
    const char* body;
};

class ServedFolderAnswers : public ServedFolder, public ::testing::WithParamInterface<RequestCase> {};

// RawGet sends the target as written, so "/../secret/key.txt" reaches the server with its dots. It
// resolves to a file that exists, which is why the reason is "outside the folder" and not "no such
// file".
TEST_P(ServedFolderAnswers, OnlyRegularFilesWhoseRealPathIsInside) {
    const RawAnswer answer = RawGet(port, GetParam().target);
    EXPECT_EQ(answer.status, GetParam().status);
    EXPECT_EQ(answer.body, GetParam().body);
}

// In the last row, a path cut at the decoded NUL would name a.txt and be answered with 200; the
// 400 shows that it is refused whole.
INSTANTIATE_TEST_SUITE_P(
    Paths, ServedFolderAnswers,
    ::testing::Values(RequestCase{"AFile", "/a.txt", 200, "served"},
                      RequestCase{"AFileInAFolder", "/sub/b.json", 200, "{}"},
                      RequestCase{"ALinkInside", "/inside-link.txt", 200, "served"},
                      RequestCase{"ALinkToAFileOutside", "/outside-link.txt", 404, "outside the folder"},
                      RequestCase{"AFileThroughALinkedFolderOutside", "/outside-folder/key.txt", 404, "outside the folder"},
                      RequestCase{"UpAndOut", "/../secret/key.txt", 404, "outside the folder"},
                      RequestCase{"ANamedPipe", "/pipe", 404, "not a regular file"},
                      RequestCase{"AFolder", "/sub", 404, "not a regular file"},
                      RequestCase{"AMissingFile", "/none.txt", 404, "no such file"},
                      RequestCase{"ANulCutsNothing", "/a.txt%00.png", 400, "the path holds a NUL byte"}),
    CaseName());

// The expected line is the status, the method and the escaped path, followed by the reason in
// brackets unless the file was served.
struct LogCase {
    const char* name;
    const char* target;
    const char* line;
};

class ServedFolderLog : public ServedFolder, public ::testing::WithParamInterface<LogCase> {};

// ReadLine blocks until the server prints a line, so the request must come first. The answer
// itself is not looked at here.
TEST_P(ServedFolderLog, ControlCharactersOfAPathAreEscaped) {
    RawGet(port, GetParam().target);
    EXPECT_EQ(server->ReadLine(), GetParam().line);
}

// In the second row %5b decodes to a printable "[" and stays as it is, while %5c decodes to a
// backslash and is escaped. In the third row the target holds the raw bytes 1b and 07, while the
// doubled backslash in the expected line stands for one printed character.
INSTANTIATE_TEST_SUITE_P(
    Paths, ServedFolderLog,
    ::testing::Values(LogCase{"Served", "/a.txt", "200 GET /a.txt"},
                      LogCase{"PercentEncoded", "/%1b%5b2J%07%7f%5c", "404 GET /\\x1b[2J\\x07\\x7f\\x5c (no such file)"},
                      LogCase{"RawInTheRequestLine", "/\x1b]0;title\x07", "404 GET /\\x1b]0;title\\x07 (no such file)"},
                      LogCase{"Nul", "/a.txt%00", "400 GET /a.txt\\x00 (the path holds a NUL byte)"}),
    CaseName());

// An empty first line means the second process closed its output without announcing a port. That
// assertion must stay ahead of Wait, which would hang on a server that did start; leaving the test
// early lets the destructor stop it. Errors comes after Wait so that it reads to the end of the
// stream.
TEST_F(ServedFolder, APortAnotherServerListensOnIsRefused) {
    ServeProcess second{{site.string(), "--port", std::to_string(port)}};
    const std::string line = second.ReadLine();
    ASSERT_EQ(line, "") << "a second server listens on the same port";
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_EQ(second.Errors(), "sinkhole-serve: cannot listen on 127.0.0.1:" + std::to_string(port) +
                                   ": the port is in use by another program (choose another with --port)\n");
    // The first still answers every request.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(RawGet(port, "/a.txt").status, 200);
}

struct OutputCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* stdoutFile;
    int code;
    std::string output;
    std::string errors;
};

class ServeOutput : public ::testing::TestWithParam<OutputCase> {};

// Output is read to its end before Wait, since a program blocked on a full pipe would never exit.
// ReadLine gives an empty string for a blank line as well as for the end, so the loop suits only
// output without blank lines.
TEST_P(ServeOutput, ExitCodeAndWhatIsPrinted) {
    ServeProcess program{GetParam().arguments, GetParam().stdoutFile};
    std::string output;
    for (std::string line = program.ReadLine(); !line.empty(); line = program.ReadLine()) output += line + "\n";
    EXPECT_EQ(program.Wait(), GetParam().code);
    EXPECT_EQ(output, GetParam().output);
    EXPECT_EQ(program.Errors(), GetParam().errors);
}

// Each write to /dev/full fails with ENOSPC, whose message ends this text.
const std::string lostOutput = "sinkhole-serve: cannot write the output: No space left on device\n";

// The MissingFolder text is the error from FolderFiles::Open behind the program's name.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ServeOutput,
    ::testing::Values(OutputCase{"Version", {"--version"}, "", 0, "sinkhole-serve " SINKHOLE_VERSION "\n", ""},
                      OutputCase{"VersionToAFullDevice", {"--version"}, "/dev/full", 1, "", lostOutput},
                      OutputCase{"HelpToAFullDevice", {"--help"}, "/dev/full", 1, "", lostOutput},
                      OutputCase{"MissingFolder", {"/nonexistent-folder"}, "", 1, "",
                                 "sinkhole-serve: cannot serve /nonexistent-folder: No such file or directory\n"}),
    CaseName());

}  // namespace
}  // namespace Testing
