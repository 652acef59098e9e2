/*
 * Runs the game with a window and a renderer: live, from a replay, or hidden to take one picture.
 * Start opens the window, the session and the renderer, and the runner then puts a render callback
 * on the session's frame loop. In a live run keepRunning is asked between frames: it records the
 * frame just run, looks for a reason to stop and gathers the input of the next one. PlayBack and
 * RunScreenshot step the session themselves. The callback captures locals by reference, so it is
 * taken off before they go.
 */
#include "app/WindowRun.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/FinalState.h"
#include "app/GameStart.h"
#include "app/PageStatus.h"
#include "app/ProcessAge.h"
#include "app/ReplayFeed.h"
#include "app/RunRecorder.h"
#include "app/RunStop.h"
#include "app/SaveFailureNotice.h"
#include "app/ShotCounter.h"
#include "app/StageLines.h"
#include "app/gallery/GalleryStart.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/session/GameSession.h"
#include "platform/core/Application.h"
#include "platform/core/EngineContext.h"
#include "platform/graphics/PngFile.h"
#include "platform/render/FrameStats.h"
#include "platform/render/Renderer.h"
#ifdef __EMSCRIPTEN__
#include "platform/device/browser/BrowserDeviceHardware.h"
#else
#include "platform/window/DesktopDeviceHardware.h"
#endif
#include "platform/window/Window.h"

namespace App {

using namespace Engine;

namespace {

using Clock = std::chrono::steady_clock;

// The fixed step of a screenshot run, which makes game time independent of how fast the machine
// draws: 90 frames are 1.5 s.
constexpr float FrameTime = 1.0f / 60.0f;

float SecondsBetween(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<float>(to - from).count(); }

/// The window, the game and the renderer, torn down in the reverse order (the renderer's GL objects before the context).
struct Running {
    std::unique_ptr<Window> window;
    /// The display, screen saver and rumble that the session's device asks; needs the window's video.
    std::unique_ptr<DeviceHardware> hardware;
    std::unique_ptr<Game::GameSession> session;
    std::unique_ptr<Renderer> renderer;
};

// Opens things in the order they depend on each other: the window brings the video and the GL
// context that the hardware and the renderer need. On a failure it prints the reason and returns
// nothing, and what was already opened is closed as `running` goes out of scope.
std::optional<Running> Start(const Options& options, KeyValueStore& store, bool visible) {
    Running running;
    WindowSettings settings;
    settings.visible = visible;
    auto window = Window::Open(settings);
    if (!window) {
        std::fprintf(stderr, "sinkhole: cannot open the game window: %s\n", window.ErrorText().c_str());
        return std::nullopt;
    }
    running.window = std::move(window.Value());
    if (!options.quiet) {
        std::printf("sinkhole: %s\n", running.window->Description().c_str());
        std::fflush(stdout);  // shown at once, when the output is a file or a pipe too
    }

#ifdef __EMSCRIPTEN__
    running.hardware = std::make_unique<BrowserDeviceHardware>();
#else
    running.hardware = std::make_unique<DesktopDeviceHardware>();
#endif
    // The session is handed a plain pointer to the hardware, which `running` owns. The hardware is
    // declared before the session there, so it is destroyed after it.
    auto session = options.gallery ? Gallery::StartGallery(SessionSettingsFor(options, &store, running.hardware.get()),
                                                           options.galleryPage)
                                   : StartGame(options, &store, running.hardware.get());
    if (!session) {
        std::fprintf(stderr, "sinkhole: %s\n", session.ErrorText().c_str());
        return std::nullopt;
    }
    running.session = std::move(session.Value());

    auto renderer = Renderer::Create();
    if (!renderer) {
        std::fprintf(stderr, "sinkhole: cannot set up drawing: %s\n", renderer.ErrorText().c_str());
        return std::nullopt;
    }
    running.renderer = std::move(renderer.Value());
    return running;
}

void PrintFrameStats(const FrameStats& frames, const FrameStats& work) {
    std::printf("frame stats: %zu frames; frame time median %.2f ms, 99th percentile %.2f ms, maximum %.2f ms; "
                "work per frame median %.2f ms, 99th percentile %.2f ms, maximum %.2f ms\n",
                frames.Count(), 1000.0f * frames.Median(), 1000.0f * frames.Percentile(99.0f), 1000.0f * frames.Max(),
                1000.0f * work.Median(), 1000.0f * work.Percentile(99.0f), 1000.0f * work.Max());
}

/// Plays `replay`'s frames as recorded: each of its recorded length, with its
/// recorded input and screen size, whatever the window is, and prints each
/// stage's line as a run without a window does. The window's own events are
/// looked at only to stop when it is closed.
int PlayBack(const Replay& replay, Running& running, KeyValueStore& store, bool quiet) {
    Game::GameSession& session = *running.session;
    ReplayFeed feed(replay);
    feed.Begin(session);
    // PumpEvents needs an input and a screen to fill. These two take the real window's events and
    // size, so that neither reaches the session being replayed.
    Input ignored;
    Screen windowScreen(session.GetScreen().Width(), session.GetScreen().Height());
    ShotCounter counter;
    // A recording with a fixed frame length has its stages given up at the time limit. One made by
    // RunWindow carries a length of 0, so its stages may last as long as they did.
    StageLines lines(session, counter, replay.header.fixedFrameTime > 0.0f, !quiet);
    while (true) {
        // Looked at before the check for the end, so a stage that ends in the last recorded frame
        // still gets its line.
        lines.Look();
        if (feed.Done()) return 0;
        if (const std::optional<RunStop> stop = CheckRunStop(store)) return ReportRunStop(*stop);
        if (!running.window->PumpEvents(ignored, windowScreen, session.Loop(), session.Context())) return 0;
        const float seconds = feed.Next(session);
        // The counter has to see the player's state before the step changes it, and the press only
        // once the step has run.
        counter.BeforeFrame(session.Conductor());
        session.Step(seconds);
        counter.AfterFrame(session.GetInput());
    }
}

}  // namespace

int RunWindow(const Options& options, KeyValueStore& store, const Replay* replay) {
    std::unique_ptr<RunRecorder> recorder;
    if (!options.record.empty()) {
        // The window's size is the screen's from its first frame: recorded with that frame.
        const Game::SessionSettings screen;
        // This comes before the game is created: it copies the saved data as it stands and seeds
        // the shared generator, and a game already started could have used both. The frame length
        // is 0 because a window's frames vary.
        auto started = RunRecorder::Start(options, store, 0.0f, screen.screenWidth, screen.screenHeight);
        if (!started) {
            std::fprintf(stderr, "sinkhole: %s\n", started.ErrorText().c_str());
            return 1;
        }
        recorder = std::move(started.Value());
    }
    std::optional<Running> running = Start(options, store, true);
    if (!running) return 1;
    Window& window = *running->window;
    Renderer& renderer = *running->renderer;
    Game::GameSession& session = *running->session;
    Scene& scene = session.GetScene();
    Input& input = session.GetInput();
    FrameLoop& loop = session.Loop();
    Game::AutoPlayer player(options.seed, SkillOf(options));

    FrameStats frameTimes, workTimes;
    Clock::time_point frameBegin = Clock::now(), lastShown = frameBegin;
    bool resumed = true;  // the next frame follows a start or a pause: its length is not a frame time
    int frames = 0;
    std::optional<double> firstPresented;
    int code = 0;
    // Set once a failed write is being told: the run then ends when its dialog closes.
    std::optional<SaveFailureNotice> notice;
#ifdef __EMSCRIPTEN__
    PageStatusWatch page(session);
#endif
    loop.SetRenderer([&] {
        if (input.KeyDown(Key::F3)) renderer.SetOverlayShown(!renderer.OverlayShown());
        if (input.KeyDown(Key::F11)) window.ToggleFullscreen();
        renderer.Render(scene, window.PixelWidth(), window.PixelHeight());
        window.Present();
#ifdef __EMSCRIPTEN__
        PublishPageStatus(page.AfterFrame());
#endif
        // The count rises at the end of this callback, so it is still 0 during the first present.
        if (frames == 0) firstPresented = ProcessAgeSeconds();
        const Clock::time_point now = Clock::now();
        const float work = SecondsBetween(frameBegin, now);
        if (!resumed) {
            // Measured from present to present, so waiting between frames is part of it: shown at
            // 100 ms and again at 116 ms, the length is 16 ms.
            const float length = SecondsBetween(lastShown, now);
            frameTimes.Add(length);
            workTimes.Add(work);
            renderer.Overlay().Record(length, work);
        }
        resumed = false;
        lastShown = now;
        ++frames;
    });
    // The frame counted last: a frame has run since when the scene's count has moved on.
    std::uint64_t recordedFrames = scene.Time().frameCount;
    // Keeps a frame at most once. If it is called again with no frame run in between, the scene's
    // count is unchanged and nothing is written.
    const auto recordFrame = [&] {
        if (!recorder || scene.Time().frameCount == recordedFrames) return;
        recordedFrames = scene.Time().frameCount;
        recorder->AfterFrame(session);
    };
    // The run itself, each frame sampling the window's input and the built-in player's.
    const auto keepRunning = [&] {
        // Has to come before PumpEvents, which fills the same input object that the recorder reads
        // the finished frame's events from.
        recordFrame();
        if (const std::optional<RunStop> stop = CheckRunStop(store)) {
            // Set on each pass that finds a reason to stop, so the exit code is in place however
            // the run ends while the notice is up, also when the window is closed.
            code = stop->exitCode;
            if (stop->problem.empty()) return false;  // a signal: at once
            // The first pass after a failed write prints the problem and opens the dialog. Later
            // passes let frames go on, since the dialog has to be drawn and take input to be
            // closed. With no dialog to show, the run ends right away.
            if (!notice) {
                ReportRunStop(*stop);
                // Show finds the overlay through the active context, so the session's is made
                // active around the call.
                ActiveContext active(session.Context());
                if (!notice.emplace().Show(stop->problem)) return false;
            } else if (notice->Closed()) {
                return false;
            }
        }
        if (!window.PumpEvents(input, session.GetScreen(), loop, session.Context())) return false;
        // Counts frames presented, not passes through here: with 3 asked for, the run ends at the
        // first check that finds 3 shown.
        if (options.framesGiven && frames >= options.frames) return false;
        if (Application::QuitRequested(session.Context())) return false;
        if (loop.InBackground()) {
            // Stays set until a frame is shown again, which keeps the time away out of the
            // statistics. Otherwise ten seconds in the background would be reported as the longest
            // frame.
            resumed = true;
        } else if (options.autoplay && !notice) {
            player.Think(scene, input);
        }
        frameBegin = Clock::now();
        return true;
    };
    if (replay) {
        code = PlayBack(*replay, *running, store, options.quiet);
    } else {
        loop.Run(keepRunning);
    }
    // Catches a frame that ran after the last check. When that frame is already kept, the count
    // matches and this does nothing.
    recordFrame();
    // The callback refers to this function's locals, so the loop must not hold it once they are
    // gone.
    loop.SetRenderer(nullptr);
    if (options.frameStats) {
        PrintFrameStats(frameTimes, workTimes);
        // Left out when no frame was presented or the process's age could not be told.
        if (firstPresented) std::printf("start-up: the first frame was presented %.0f ms after the process started\n", 1000.0 * *firstPresented);
    }
    return FinishRecording(session, recorder.get(), replay, code);
}

int RunScreenshot(const Options& options, KeyValueStore& store) {
    std::optional<Running> running = Start(options, store, false);
    if (!running) return 1;
    Renderer& renderer = *running->renderer;
    Game::GameSession& session = *running->session;
    const Screen& screen = session.GetScreen();
    // Drawn at the size of the session's screen, the same width and height that the callback and
    // the PNG use below, so the three have to stay in step.
    if (Result<void> target = renderer.UseOffscreenTarget(screen.Width(), screen.Height()); !target) {
        std::fprintf(stderr, "sinkhole: cannot draw offscreen: %s\n", target.ErrorText().c_str());
        return 1;
    }
    Scene& scene = session.GetScene();
    session.Loop().SetRenderer([&] { renderer.Render(scene, screen.Width(), screen.Height()); });
    Game::AutoPlayer player(options.seed, SkillOf(options));
    // A count of 0 or less still runs one frame, since the picture is read from the last one
    // drawn.
    const int frames = options.frames > 0 ? options.frames : 1;
    for (int i = 0; i < frames; ++i) {
        // Comes before the step, so that the step samples the input the player has just made.
        if (options.autoplay) player.Think(scene, session.GetInput());
        session.Step(FrameTime);
        // Stopped early there is no last frame to write.
        if (const std::optional<RunStop> stop = CheckRunStop(store)) {
            session.Loop().SetRenderer(nullptr);
            return ReportRunStop(*stop);
        }
    }
    session.Loop().SetRenderer(nullptr);
    // The frames were all drawn to the same offscreen target, so what is read back is the last
    // one.
    const Result<void> written = WritePng(options.screenshot, screen.Width(), screen.Height(), renderer.ReadOffscreenPixels());
    if (!written) {
        std::fprintf(stderr, "sinkhole: %s\n", written.ErrorText().c_str());
        return 1;
    }
    if (!options.quiet) {
        std::printf("sinkhole: wrote %s after %d frames (%.1f s of game time)\n", options.screenshot.c_str(), frames,
                    scene.Time().time);
    }
    return 0;
}

}  // namespace App
