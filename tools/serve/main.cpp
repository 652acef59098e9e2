// sinkhole-serve: serves a folder over plain http on this machine only, so a
// person can watch the game load remote content (house-ad lists, pictures and
// clips) from sample files in a window. See --help.

#include <httplib.h>
#include <sys/socket.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/files/CloseStream.h"
#include "platform/files/Files.h"
#include "tools/serve/FolderFiles.h"
#include "tools/serve/LogText.h"
#include "tools/serve/MediaType.h"

namespace {

constexpr const char* Usage =
    "usage: sinkhole-serve FOLDER [--port N]\n"
    "       sinkhole-serve --help | --version\n"
    "\n"
    "Serves the files of FOLDER at http://127.0.0.1:N/ (on this machine only;\n"
    "N is a free port chosen by the system unless --port gives one; a port\n"
    "another program listens on is refused) until it is stopped with Ctrl-C,\n"
    "printing each request. A file FOLDER/a/b.txt is http://127.0.0.1:N/a/b.txt;\n"
    "only regular files whose real path lies inside FOLDER are served, so a\n"
    "link to somewhere outside it is not.\n"
    "\n"
    "To watch the game load from it: put the sample data in FOLDER (the build\n"
    "lays out the house-ad sample in <build>/house-ad-sample, whose list names\n"
    "--port 8765) and start the game with --house-ads-server and the printed\n"
    "address without its trailing '/'. That takes the server in place of the\n"
    "deployment's domain for the run and lets plain http from this machine\n"
    "through; the content stays as it is.\n";

httplib::Server* running = nullptr;

void Stop(int) {
    if (running) running->stop();
}

// cpp-httplib's default options set SO_REUSEPORT, with which a second server
// binds a port the first still listens on and the system splits the requests
// between them. SO_REUSEADDR alone lets a restarted server take its port back
// from connections still closing, and refuses a port another socket listens on.
void ExclusiveSocketOptions(socket_t socket) {
    const int yes = 1;
    if (::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes)) != 0) {
        std::fprintf(stderr, "sinkhole-serve: cannot set SO_REUSEADDR: %s\n", std::strerror(errno));
    }
}

void Answer(const Serve::FolderFiles& files, const httplib::Request& request, httplib::Response& response) {
    const Serve::FolderLookup found = files.Find(request.path);
    if (found.status != 200) {
        response.status = found.status;
        response.set_content(found.reason, "text/plain");
        return;
    }
    const Engine::Result<std::string> body = Engine::Files::ReadText(found.file);
    if (!body) {
        response.status = 500;
        response.set_content(body.ErrorText(), "text/plain");
        return;
    }
    response.set_content(body.Value(), Serve::MediaType(found.file));
}

// One line a request: the status, the method and the path, then for a refusal
// the reason it was sent. Everything from the request is escaped.
void LogRequest(const httplib::Request& request, const httplib::Response& response) {
    std::string line = std::to_string(response.status) + " " + Serve::LogText(request.method) + " " + Serve::LogText(request.path);
    if (response.status != 200 && !response.body.empty()) line += " (" + Serve::LogText(response.body) + ")";
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

int Listen(const std::string& folder, int port) {
    const Engine::Result<Serve::FolderFiles> files = Serve::FolderFiles::Open(folder);
    if (!files) {
        std::fprintf(stderr, "sinkhole-serve: %s\n", files.ErrorText().c_str());
        return 1;
    }
    httplib::Server server;
    server.set_socket_options(ExclusiveSocketOptions);
    server.set_pre_routing_handler([&files](const httplib::Request& request, httplib::Response& response) {
        if (request.method != "GET" && request.method != "HEAD") return httplib::Server::HandlerResponse::Unhandled;
        Answer(files.Value(), request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    server.set_logger(LogRequest);

    errno = 0;
    const int bound = port ? (server.bind_to_port("127.0.0.1", port) ? port : -1) : server.bind_to_any_port("127.0.0.1");
    if (bound <= 0) {
        const int reason = errno;
        const std::string address = "127.0.0.1" + (port ? ":" + std::to_string(port) : std::string());
        const std::string why = reason == EADDRINUSE ? ": the port is in use by another program (choose another with --port)"
                                : reason         ? std::string(": ") + std::strerror(reason)
                                                 : std::string();
        std::fprintf(stderr, "sinkhole-serve: cannot listen on %s%s\n", address.c_str(), why.c_str());
        return 1;
    }
    running = &server;
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    std::printf("Serving %s at http://127.0.0.1:%d/ (Ctrl-C stops)\n", files.Value().Root().c_str(), bound);
    std::fflush(stdout);
    server.listen_after_bind();
    return 0;
}

int Run(int argc, char** argv) {
    std::string folder;
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("%s", Usage);
            return 0;
        }
        if (arg == "--version") {
            std::printf("sinkhole-serve %s\n", SINKHOLE_VERSION);
            return 0;
        }
        if (arg == "--port" && i + 1 < argc) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < 1 || value > 65535) {
                std::fprintf(stderr, "sinkhole-serve: --port needs a number from 1 to 65535\n");
                return 2;
            }
            port = static_cast<int>(value);
        } else if (folder.empty() && !arg.empty() && arg.front() != '-') {
            folder = std::string(arg);
        } else {
            std::fprintf(stderr, "%s", Usage);
            return 2;
        }
    }
    if (folder.empty()) {
        std::fprintf(stderr, "%s", Usage);
        return 2;
    }
    return Listen(folder, port);
}

}  // namespace

int main(int argc, char** argv) {
    const int code = Run(argc, argv);
    // Output still buffered is written now; a write that failed before (a full
    // disk, a closed pipe) is reported here too, so it never passes as success.
    if (const Engine::Result<void> closed = Engine::CloseStream(stdout, "the output"); !closed) {
        std::fprintf(stderr, "sinkhole-serve: %s\n", closed.ErrorText().c_str());
        return 1;
    }
    return code;
}
