#pragma once
// An HTTP server on 127.0.0.1 for tests, in the test's own process: it
// listens on a free port picked by the system, serves the bodies and files it
// is given, and answers chosen paths with the faults a real network shows. It
// counts the requests of every path, so a test can tell whether and how often
// something was fetched. Stopped (waiting for its handlers) when destroyed.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

namespace Testing {

class TestHttpServer {
public:
    enum class Fault {
        NotFound,         ///< 404 with a short error page
        ServerError,      ///< 500 with a short error page
        DropConnection,   ///< 200 announcing a longer body, then the connection is closed halfway
        SlowBody,         ///< 200 whose body comes one byte per slowByteInterval
        Garbage,          ///< 200 with random bytes
        HugeBody,         ///< 200 with a HugeBodyBytes body of announced length
        HugeChunkedBody,  ///< the same body, chunked, with no length announced
        RedirectToFile,   ///< 302 to file:///etc/passwd
        CaptivePortal,    ///< 200 with a log-in HTML page, as a hotel's network answers
    };
    static constexpr std::size_t HugeBodyBytes = 50u * 1000u * 1000u;
    /// Bytes of the slow body; at the default interval it takes minutes.
    static constexpr std::size_t SlowBodyBytes = 4096;

    /// Starts listening; a server that cannot start is a test failure.
    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    /// Answers GET `path` (starting with '/') with 200 and `body`.
    void Serve(const std::string& path, std::string body, std::string contentType = "application/octet-stream");
    /// Answers GET `path` with the bytes of `file` (read now); a file that
    /// cannot be read is a test failure.
    void ServeFile(const std::string& path, const std::filesystem::path& file,
                   std::string contentType = "application/octet-stream");
    /// Answers GET `path` with 302 to `location`.
    void Redirect(const std::string& path, std::string location);
    /// Answers GET `path` with `fault`.
    void Inject(const std::string& path, Fault fault);
    /// Time between two bytes of a SlowBody.
    void SetSlowByteInterval(std::chrono::milliseconds interval) { slowByteInterval = interval; }

    /// "http://127.0.0.1:<port>" followed by `path`.
    [[nodiscard]] std::string Url(std::string_view path) const;
    [[nodiscard]] int Port() const { return port; }
    /// GET requests received for `path` so far (any answer, unknown paths too).
    [[nodiscard]] int Requests(const std::string& path) const;
    /// GET requests received for every path so far.
    [[nodiscard]] int TotalRequests() const;

private:
    struct Route;

    void Handle(const std::string& path, void* response);
    void Add(const std::string& path, std::shared_ptr<const Route> route);

    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::atomic<std::chrono::milliseconds> slowByteInterval{std::chrono::milliseconds(100)};
    mutable std::mutex mutex;
    std::map<std::string, std::shared_ptr<const Route>> routes;
    std::map<std::string, int> requests;
};

}  // namespace Testing
