// sinkhole-serve: serves a folder over plain http on this machine only, so a
// person can watch the game load remote content (house-ad lists, pictures and
// clips) from sample files in a window. See --help.

#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr const char* Usage =
    "usage: sinkhole-serve FOLDER [--port N]\n"
    "\n"
    "Serves the files of FOLDER at http://127.0.0.1:N/ (on this machine only;\n"
    "N is a free port chosen by the system unless --port gives one) until it is\n"
    "stopped with Ctrl-C, printing each request. A file FOLDER/a/b.txt is\n"
    "http://127.0.0.1:N/a/b.txt; nothing outside FOLDER is served.\n"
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

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return 0;
        }
        if (arg == "--port" && i + 1 < argc) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < 1 || value > 65535) {
                std::cerr << "sinkhole-serve: --port needs a number from 1 to 65535\n";
                return 2;
            }
            port = static_cast<int>(value);
        } else if (folder.empty() && !arg.empty() && arg.front() != '-') {
            folder = std::string(arg);
        } else {
            std::cerr << Usage;
            return 2;
        }
    }
    if (folder.empty()) {
        std::cerr << Usage;
        return 2;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::cerr << "sinkhole-serve: " << folder << " is not a folder\n";
        return 1;
    }

    httplib::Server server;
    if (!server.set_mount_point("/", folder)) {
        std::cerr << "sinkhole-serve: cannot serve " << folder << "\n";
        return 1;
    }
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        std::cout << response.status << " " << request.method << " " << request.path << std::endl;
    });
    const int bound = port ? (server.bind_to_port("127.0.0.1", port) ? port : -1) : server.bind_to_any_port("127.0.0.1");
    if (bound <= 0) {
        std::cerr << "sinkhole-serve: cannot listen on 127.0.0.1" << (port ? ":" + std::to_string(port) : "") << "\n";
        return 1;
    }
    running = &server;
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    std::cout << "Serving " << folder << " at http://127.0.0.1:" << bound << "/ (Ctrl-C stops)" << std::endl;
    server.listen_after_bind();
    return 0;
}
