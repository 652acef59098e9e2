/*
 * Answers HTTP requests from a table of routes keyed by path, while a listener thread runs the
 * accept loop. The public setters each store a finished route under the mutex. Handle, on a worker
 * thread, counts the request and copies the route's pointer under the same mutex, then builds the
 * answer without holding it, so a long answer does not block the test. Large, slow and broken
 * bodies come from content providers, which httplib calls repeatedly with the offset reached so
 * far.
 */
#include "tests/common/TestHttpServer.h"

#include <httplib.h>

#include <fstream>
#include <random>
#include <sstream>
#include <variant>

#include <gtest/gtest.h>

namespace Testing {

// A route holds exactly one kind of answer. Handle tests for Body and Moved and takes whatever is
// left as a Fault, so a new alternative needs its own branch there before std::get, which would
// throw.
struct TestHttpServer::Route {
    struct Body {
        std::string bytes;
        std::string contentType;
    };
    struct Moved {
        std::string location;
    };
    std::variant<Body, Moved, Fault> answer;
};

namespace {

constexpr const char* PortalPage =
    "<!DOCTYPE html><html><head><title>Welcome</title></head>"
    "<body><form action=\"/login\">Please sign in to use the Wi-Fi</form></body></html>";

std::string RandomBytes(std::size_t count) {
    // The fixed seed gives the same bytes in every run.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(byte(random));
    return bytes;
}

/// Writes `total` filler bytes in blocks, stopping early when the client has gone.
bool WriteFiller(std::size_t offset, std::size_t total, httplib::DataSink& sink) {
    static const std::string block(64 * 1024, 'x');
    // The last block is cut to what is left: 50,000,000 bytes go out as 762 full blocks of 65,536
    // and one of 61,568. `offset` must not exceed `total`, or the unsigned subtraction wraps
    // round.
    const std::size_t count = std::min(block.size(), total - offset);
    return sink.write(block.data(), count);
}

}  // namespace

TestHttpServer::TestHttpServer() : server(std::make_unique<httplib::Server>()) {
    // Enough workers for many slow transfers at once (the default pool has 8).
    server->new_task_queue = [] { return new httplib::ThreadPool(32); };
    // One request per connection: a connection kept alive would hold the
    // server's stop for its whole keep-alive time.
    server->set_keep_alive_max_count(1);
    // The pattern takes every path, so unknown ones also reach Handle and are counted before their
    // 404.
    server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request.path, &response);
    });
    // Binding here, ahead of the listener thread, settles the port before the constructor returns,
    // so Url is usable at once. If it fails, no thread is started, which is why the destructor
    // asks whether the listener is joinable.
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        ADD_FAILURE() << "the test HTTP server cannot bind to 127.0.0.1";
        return;
    }
    listener = std::thread([this] { server->listen_after_bind(); });
    // A stop before the accept loop runs would be lost (and the join would
    // hang), so the server counts as started only once it runs.
    while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestHttpServer::~TestHttpServer() {
    // Set before the stop, so that a slow body's wait, which polls this flag, ends within a few
    // milliseconds however long its interval is. The join would otherwise have to sit that
    // interval out.
    stopping = true;
    server->stop();
    if (listener.joinable()) listener.join();
}

// A later route for the same path replaces the earlier one. A handler still using the old route
// keeps it alive through its own shared_ptr.
void TestHttpServer::Add(const std::string& path, std::shared_ptr<const Route> route) {
    std::lock_guard lock(mutex);
    routes[path] = std::move(route);
}

void TestHttpServer::Serve(const std::string& path, std::string body, std::string contentType) {
    Add(path, std::make_shared<Route>(Route{Route::Body{std::move(body), std::move(contentType)}}));
}

void TestHttpServer::ServeFile(const std::string& path, const std::filesystem::path& file, std::string contentType) {
    std::ifstream in(file, std::ios::binary);
    // On failure the path keeps whatever route it had, or stays a 404.
    if (!in) {
        ADD_FAILURE() << "the test HTTP server cannot read " << file;
        return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    Serve(path, bytes.str(), std::move(contentType));
}

void TestHttpServer::Redirect(const std::string& path, std::string location) {
    Add(path, std::make_shared<Route>(Route{Route::Moved{std::move(location)}}));
}

void TestHttpServer::Inject(const std::string& path, Fault fault) {
    Add(path, std::make_shared<Route>(Route{fault}));
}

std::string TestHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

int TestHttpServer::Requests(const std::string& path) const {
    std::lock_guard lock(mutex);
    // A lookup with find leaves no entry behind for a path that was never requested.
    auto found = requests.find(path);
    return found == requests.end() ? 0 : found->second;
}

int TestHttpServer::TotalRequests() const {
    std::lock_guard lock(mutex);
    int total = 0;
    for (const auto& [path, count] : requests) total += count;
    return total;
}

// `answer` must point to an httplib::Response. It travels as void* because the header declares
// only httplib's Server and so needs no httplib include.
void TestHttpServer::Handle(const std::string& path, void* answer) {
    auto& response = *static_cast<httplib::Response*>(answer);
    std::shared_ptr<const Route> route;
    {
        std::lock_guard lock(mutex);
        // Counted before the answer is built, so a client that has its answer finds its request in
        // the count.
        ++requests[path];
        if (auto found = routes.find(path); found != routes.end()) route = found->second;
    }
    if (!route) {
        response.status = 404;
        response.set_content("no such file", "text/plain");
        return;
    }
    if (const auto* body = std::get_if<Route::Body>(&route->answer)) {
        response.set_content(body->bytes, body->contentType);
        return;
    }
    if (const auto* moved = std::get_if<Route::Moved>(&route->answer)) {
        response.set_redirect(moved->location);
        return;
    }
    switch (std::get<Fault>(route->answer)) {
    case Fault::NotFound:
        response.status = 404;
        response.set_content("<html><body>404 Not Found</body></html>", "text/html");
        return;
    case Fault::ServerError:
        response.status = 500;
        response.set_content("<html><body>500 Internal Server Error</body></html>", "text/html");
        return;
    case Fault::DropConnection:
        // Announces 100000 bytes, sends a quarter, then gives up: the connection closes.
        response.set_content_provider(100000, "application/octet-stream",
                                      [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          // At offset 0 one call writes all 25000 bytes, as they
                                          // fit in a single filler block. The next call arrives
                                          // with offset 25000 and returns false, which ends the
                                          // transfer 75000 bytes short of the announced length.
                                          if (offset >= 25000) return false;
                                          return WriteFiller(offset, 25000, sink);
                                      });
        return;
    case Fault::SlowBody:
        response.set_chunked_content_provider("application/octet-stream",
                                              [this](std::size_t offset, httplib::DataSink& sink) {
                                                  // Both endings call done, but the result is false
                                                  // once the server is stopping, which reports the
                                                  // transfer as broken off.
                                                  if (stopping || offset >= SlowBodyBytes) {
                                                      sink.done();
                                                      return !stopping.load();
                                                  }
                                                  // The interval is read anew for each byte, so a
                                                  // change takes effect from the next one. At the
                                                  // default 100 ms the 4096 bytes take about 410
                                                  // seconds.
                                                  const auto until = std::chrono::steady_clock::now() + slowByteInterval.load();
                                                  while (!stopping && std::chrono::steady_clock::now() < until) {
                                                      std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                                  }
                                                  return sink.write("s", 1);
                                              });
        return;
    case Fault::Garbage: {
        // Built on the first such request and shared by later ones; the language runs this
        // initialisation once even when two workers arrive together.
        static const std::string garbage = RandomBytes(3000);
        response.set_content(garbage, "application/octet-stream");
        return;
    }
    case Fault::HugeBody:
        // With an announced length httplib stops calling at the last byte, so this provider needs
        // no ending of its own. The chunked one below has no length and must call done itself.
        response.set_content_provider(HugeBodyBytes, "application/octet-stream",
                                      [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          return WriteFiller(offset, HugeBodyBytes, sink);
                                      });
        return;
    case Fault::HugeChunkedBody:
        response.set_chunked_content_provider("application/octet-stream",
                                              [](std::size_t offset, httplib::DataSink& sink) {
                                                  if (offset >= HugeBodyBytes) {
                                                      sink.done();
                                                      return true;
                                                  }
                                                  return WriteFiller(offset, HugeBodyBytes, sink);
                                              });
        return;
    case Fault::RedirectToFile:
        // The target is only text in the Location header; the server does not open that file.
        response.set_redirect("file:///etc/passwd");
        return;
    case Fault::CaptivePortal:
        response.set_content(PortalPage, "text/html");
        return;
    }
}

}  // namespace Testing
