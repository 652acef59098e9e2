// The browser's loop: the page's animation frames drive it. The browser runs
// one frame per display refresh and holds them while the page is hidden, so
// the loop neither paces nor sleeps; Run hands the frames to the browser and
// does not return (the page goes on after the program's start-up).

#include "platform/loop/FrameLoop.h"

#include <emscripten.h>

#include "platform/core/Log.h"

namespace Engine {
namespace {

/// What each animation frame needs; lives until the loop is told to stop.
struct DrivenLoop {
    FrameLoop* loop;
    Scene* scene;
    std::function<bool()> keepRunning;
    double lastMilliseconds;
};

void AnimationFrame(void* argument) {
    auto* driven = static_cast<DrivenLoop*>(argument);
    if (!driven->keepRunning()) {
        emscripten_cancel_main_loop();
        Log::Info("The game has stopped; reload the page to play again");
        delete driven;
        return;
    }
    const double now = emscripten_get_now();
    const TimeState& time = driven->scene->Time();
    if (driven->loop->InBackground() && !time.runInBackground) {
        driven->lastMilliseconds = now;
        return;
    }
    driven->loop->Step(static_cast<float>((now - driven->lastMilliseconds) / 1000.0));
    driven->lastMilliseconds = now;
}

}  // namespace

void FrameLoop::Run(const std::function<bool()>& keepRunning) {
    auto* driven = new DrivenLoop{this, &scene, keepRunning, emscripten_get_now()};
    // Frame rate 0: the browser's own (requestAnimationFrame). Simulating an
    // endless loop ends the caller here, keeping its stack and objects alive
    // for the frames that follow.
    emscripten_set_main_loop_arg(AnimationFrame, driven, 0, true);
}

}  // namespace Engine
