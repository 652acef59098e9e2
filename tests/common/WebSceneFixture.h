#pragma once
// A running scene beside an in-process HTTP server on 127.0.0.1, with the
// scene's web client allowed to fetch plain http from this machine (as a
// deployment never is). FramesUntil steps the scene while the server answers
// in real time, so a test waits for downloads without a timed assertion.

#include <chrono>
#include <functional>
#include <thread>

#include "platform/web/WebClient.h"
#include "tests/common/SceneFixture.h"
#include "tests/common/TestHttpServer.h"

namespace Testing {

class WebSceneFixture : public SceneFixture {
protected:
    WebSceneFixture() { web.Settings().allowInsecureLoopback = true; }

    /// Steps frames of `seconds` until `done` is true, sleeping a millisecond
    /// of real time between frames; false when `realLimit` passes first.
    bool FramesUntil(const std::function<bool()>& done, float seconds = FrameTime,
                     std::chrono::milliseconds realLimit = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + realLimit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame(seconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    TestHttpServer server;
    Engine::WebClient& web = Engine::WebClient::Of(context);
};

}  // namespace Testing
