#pragma once
// The built sinkhole-serve run as its own process, as a person starts it: its
// standard output read line by line through a pipe (or sent to a file such as
// /dev/full), its standard error kept for the end. A server still running when
// the object dies is stopped with SIGTERM and waited for.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <vector>

namespace Testing {

class ServeProcess {
public:
    /// Starts sinkhole-serve with `arguments`; `stdoutFile` empty keeps its output in a pipe.
    explicit ServeProcess(const std::vector<std::string>& arguments, const std::string& stdoutFile = {}) {
        int out[2] = {-1, -1};
        int err[2] = {-1, -1};
        if (::pipe(out) != 0 || ::pipe(err) != 0) {
            ADD_FAILURE() << "cannot make a pipe: " << std::strerror(errno);
            return;
        }
        pid = ::fork();
        if (pid < 0) {
            ADD_FAILURE() << "fork failed: " << std::strerror(errno);
            return;
        }
        if (pid == 0) {
            const int target = stdoutFile.empty() ? out[1] : ::open(stdoutFile.c_str(), O_WRONLY);
            if (target < 0 || ::dup2(target, STDOUT_FILENO) < 0 || ::dup2(err[1], STDERR_FILENO) < 0) ::_exit(126);
            ::close(out[0]);
            ::close(err[0]);
            std::vector<char*> argv{const_cast<char*>(SINKHOLE_SERVE)};
            for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            ::execv(SINKHOLE_SERVE, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        ::close(err[1]);
        output = ::fdopen(out[0], "r");
        errors = err[0];
    }

    ~ServeProcess() {
        if (pid > 0 && !exited) {
            ::kill(pid, SIGTERM);
            Wait();
        }
        if (output) std::fclose(output);
        if (errors >= 0) ::close(errors);
    }
    ServeProcess(const ServeProcess&) = delete;
    ServeProcess& operator=(const ServeProcess&) = delete;

    /// The next line of standard output without its newline; empty at the end of the output.
    std::string ReadLine() {
        std::string line;
        for (int c = 0; output && (c = std::fgetc(output)) != EOF && c != '\n';) line += static_cast<char>(c);
        return line;
    }

    /// Reads the "Serving ... at http://127.0.0.1:N/" line and gives N, or 0 when the
    /// first line is not that (the line is then a test failure).
    int ReadPort() {
        const std::string line = ReadLine();
        const std::string::size_type at = line.find("http://127.0.0.1:");
        if (line.rfind("Serving ", 0) != 0 || at == std::string::npos) {
            ADD_FAILURE() << "the server did not start; its first line: '" << line << "', stderr: " << Errors();
            return 0;
        }
        return std::stoi(line.substr(at + std::strlen("http://127.0.0.1:")));
    }

    /// Waits for the program to end and gives its exit code (-1 when a signal ended it).
    int Wait() {
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid) ADD_FAILURE() << "waitpid failed: " << std::strerror(errno);
        exited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Everything written to standard error so far, up to its end once the program ended.
    std::string Errors() {
        std::string text;
        char buffer[512];
        ssize_t count = 0;
        const int flags = ::fcntl(errors, F_GETFL);
        if (!exited) ::fcntl(errors, F_SETFL, flags | O_NONBLOCK);
        while ((count = ::read(errors, buffer, sizeof(buffer))) > 0) text.append(buffer, static_cast<std::size_t>(count));
        ::fcntl(errors, F_SETFL, flags);
        return text;
    }

private:
    pid_t pid = -1;
    bool exited = false;
    std::FILE* output = nullptr;
    int errors = -1;
};

}  // namespace Testing
