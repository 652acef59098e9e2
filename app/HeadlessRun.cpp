#include "app/HeadlessRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/Counted.h"
#include "app/FinalState.h"
#include "app/GameStart.h"
#include "app/MemoryUsage.h"
#include "app/ReplayFeed.h"
#include "app/RunRecorder.h"
#include "app/RunStop.h"
#include "app/ShotCounter.h"
#include "app/StageLines.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/session/GameSession.h"
#include "platform/core/Application.h"
#include "platform/physics/Mesh.h"
#include "platform/render/FrameStats.h"

namespace App {

using namespace Engine;

namespace {

constexpr float FrameTime = HeadlessFrameTime;

double Megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

/// Runs frames of the session and, when asked, records how long each step
/// took; with a recorder, keeps every frame in the recording too.
class TimedSteps {
public:
    TimedSteps(Game::GameSession& session, bool record, RunRecorder* recorder)
        : session(session), record(record), recorder(recorder) {}

    void Step(float seconds = FrameTime) {
        if (!record) {
            session.Step(seconds);
        } else {
            const auto begin = std::chrono::steady_clock::now();
            session.Step(seconds);
            times.Add(std::chrono::duration<float>(std::chrono::steady_clock::now() - begin).count());
        }
        if (recorder) recorder->AfterFrame(session);
    }

    void Print() const {
        if (!record) return;
        std::printf("frame stats: %zu frame steps; step time median %.3f ms, 99th percentile %.3f ms\n", times.Count(),
                    1000.0f * times.Median(), 1000.0f * times.Percentile(99.0f));
    }

private:
    Game::GameSession& session;
    bool record;
    RunRecorder* recorder;
    FrameStats times;
};

}  // namespace

int RunHeadless(const Options& options, KeyValueStore& store, const Replay* replay) {
    std::unique_ptr<RunRecorder> recorder;
    if (!options.record.empty()) {
        const Game::SessionSettings screen;
        auto started = RunRecorder::Start(options, store, FrameTime, screen.screenWidth, screen.screenHeight);
        if (!started) {
            std::fprintf(stderr, "sinkhole: %s\n", started.ErrorText().c_str());
            return 1;
        }
        recorder = std::move(started.Value());
    }
    auto started = StartGame(options, &store);
    if (!started) {
        std::fprintf(stderr, "sinkhole: %s\n", started.ErrorText().c_str());
        return 1;
    }
    Game::GameSession& session = *started.Value();
    Scene& scene = session.GetScene();
    Game::AutoPlayer player(options.seed, SkillOf(options));
    std::optional<ReplayFeed> feed;
    if (replay) feed.emplace(*replay).Begin(session);
    ShotCounter counter;
    TimedSteps steps(session, options.frameStats, recorder.get());

    // The exit code: 0 unless the run is stopped after a frame (a signal, a failed write).
    int code = 0;
    const auto stopped = [&] {
        const std::optional<RunStop> stop = CheckRunStop(store);
        if (stop) code = ReportRunStop(*stop);
        return stop.has_value();
    };

    if (!options.autoplay && !replay) {
        if (!options.quiet) std::printf("sinkhole: headless, no player: running %d frames\n", options.frames);
        int run = 0;
        while (run < options.frames && !Application::QuitRequested(session.Context()) && !stopped()) {
            steps.Step();
            ++run;
        }
        if (!options.quiet) std::printf("done: %d frames, %.1f s of game time\n", run, scene.Time().time);
        steps.Print();
        return FinishRecording(session, recorder.get(), nullptr, code);
    }

    std::size_t residentAfterFirst = 0;
    // A replay plays the stages its recording holds; it gives up a stage as its
    // recorded run did, when that ran without a window.
    const int stages = replay ? MaxStages : options.stages;
    StageLines lines(session, counter, !replay || replay->header.fixedFrameTime > 0.0f, !options.quiet);
    while (lines.Played() < stages && !Application::QuitRequested(session.Context())) {
        if (lines.Look()) {
            if (lines.Played() == 1) residentAfterFirst = CurrentResidentBytes();
            if (lines.Played() >= stages) break;
        }
        // Looked at after the stage's line, so the last line printed is the last stage played.
        if (stopped()) break;
        float seconds = FrameTime;
        if (!feed) {
            player.Think(scene, session.GetInput());
        } else if (feed->Done()) {
            break;
        } else {
            seconds = feed->Next(session);
        }
        counter.BeforeFrame(session.Conductor());
        steps.Step(seconds);
        counter.AfterFrame(session.GetInput());
    }
    // The sample after the first stage is part of the peak too.
    const ResidentMemory memory = ReadResidentMemory();
    if (!options.quiet) {
        // A run stopped before its first stage ended has no sample after it to tell of.
        char afterFirst[48] = "";
        if (lines.Played() > 0) std::snprintf(afterFirst, sizeof(afterFirst), "%.1f MB after the first stage, ", Megabytes(residentAfterFirst));
        std::printf("summary: %s, %d won, %d lost; live objects %zu, meshes %zu, routines %zu; "
                    "peak memory %.1f MB (%s%.1f MB now)\n",
                    Counted(lines.Played(), "stage", "stages").c_str(), lines.Won(), lines.Played() - lines.Won(), scene.ObjectCount(), static_cast<std::size_t>(Engine::Mesh::LiveCount()),
                    scene.Routines().LiveCount(), Megabytes(std::max(memory.peak, residentAfterFirst)), afterFirst,
                    Megabytes(memory.current));
    }
    steps.Print();
    return FinishRecording(session, recorder.get(), replay, code);
}

}  // namespace App
