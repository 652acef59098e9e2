// A page that puts the browser's web client through the rules it shares with
// the desktop's, against the server that serves the page (which holds the
// files this folder's CMakeLists.txt writes next to it). Each request runs as
// the game's do, advanced by the frame poll; once all are done the page sets
// window.fetchRules = { done: true, failures: [...] } and writes each failure
// to the console as an error.

#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/FramePollers.h"
#include "platform/web/WebClient.h"
#include "platform/web/WebRequest.h"

EM_JS(int, JsPageOrigin, (char* out, int size), {
    var origin = location.origin;
    if (size > 0) stringToUTF8(origin, out, size);
    return lengthBytesUTF8(origin);
});

EM_JS(void, JsReportFetchRules, (const char* failures), {
    var text = UTF8ToString(failures);
    window.fetchRules = {done: true, failures: text.length ? text.split("\n") : []};
});

namespace {

using Engine::WebRequest;

/// One request and what it must end in: success with `body` bytes of the
/// `type`, or failure with an error text holding `error`.
struct Case {
    std::string name;
    WebRequest request;
    bool succeeds;
    std::size_t bodyBytes;
    std::string expected;  // the Content-Type of a success, a part of a failure's error text
};

struct Page {
    Engine::FramePollers pollers;
    Engine::WebClient web{pollers};
    std::vector<Case> cases;
    int frames = 0;
};

Page* page = nullptr;

std::string Origin() {
    const int length = JsPageOrigin(nullptr, 0);
    std::string origin(static_cast<std::size_t>(length) + 1, '\0');
    JsPageOrigin(origin.data(), length + 1);
    origin.resize(static_cast<std::size_t>(length));
    return origin;
}

/// What is wrong with the case's outcome, or "".
std::string Failure(const Case& c) {
    const WebRequest& r = c.request;
    if (r.Succeeded() != c.succeeds) {
        return c.name + ": " + (r.Succeeded() ? "succeeded" : "failed (" + r.ErrorText() + ")") + ", expected the opposite";
    }
    if (c.succeeds && (r.Bytes().size() != c.bodyBytes || r.ContentType().find(c.expected) != 0)) {
        return c.name + ": got " + std::to_string(r.Bytes().size()) + " bytes of '" + r.ContentType() + "', expected " +
               std::to_string(c.bodyBytes) + " of '" + c.expected + "'";
    }
    if (!c.succeeds && r.ErrorText().find(c.expected) == std::string::npos) {
        return c.name + ": failed with '" + r.ErrorText() + "', expected '" + c.expected + "'";
    }
    return {};
}

void Frame() {
    ++page->frames;
    page->web.PollFrame();
    for (const Case& c : page->cases) {
        if (!c.request.Done()) return;
    }
    std::string failures;
    for (const Case& c : page->cases) {
        if (std::string failure = Failure(c); !failure.empty()) {
            std::fprintf(stderr, "Error: fetch rules: %s\n", failure.c_str());
            failures += (failures.empty() ? "" : "\n") + failure;
        }
    }
    std::printf("fetch rules: %zu cases done in %d frames\n", page->cases.size(), page->frames);
    JsReportFetchRules(failures.c_str());
    emscripten_cancel_main_loop();
}

}  // namespace

int main() {
    page = new Page();
    Engine::WebClient& web = page->web;
    const std::string origin = Origin();
    auto add = [](std::string name, WebRequest request, bool succeeds, std::size_t bytes, std::string expected) {
        page->cases.push_back(Case{std::move(name), std::move(request), succeeds, bytes, std::move(expected)});
    };
    web.Settings().allowInsecureLoopback = true;  // the page's server is this machine's, on plain http
    web.Settings().maxBytesPerFrame = 16 * 1024;  // the larger body takes several frames
    add("text", web.Get(origin + "/ok.txt"), true, 11, "text/plain");
    add("body over several frames", web.Get(origin + "/medium.bin"), true, 300000, "application/octet-stream");
    add("missing file", web.Get(origin + "/missing.txt"), false, 0, "HTTP status 404");
    add("no server", web.Get("http://127.0.0.1:1/x"), false, 0, "could not fetch");
    add("http to another machine", web.Get("http://example.com/x"), false, 0, "plain http is only fetched from this machine");
    web.Settings().maxBodyBytes = 5000;
    add("body over the limit", web.Get(origin + "/big.bin"), false, 0, "larger than the limit of 5000 bytes");
    web.Settings().maxBodyBytes = Engine::WebSettings{}.maxBodyBytes;
    web.Settings().allowInsecureLoopback = false;
    add("plain http when only https is allowed", web.Get(origin + "/ok.txt"), false, 0, "only https addresses are fetched");
    emscripten_set_main_loop(Frame, 0, 0);
}
