// Cost of video playback: the game's promotional clip (640 x 360, 30 frames a
// second, MPEG-4) as the house-ad panel plays it.
//
// BM_DecodeClip: decodes the whole clip into RGBA frames as fast as it goes,
// on the calling thread. Counter core_share: the CPU time that takes over the
// clip's length, the share of one core that decoding at 1x speed needs.
// Counter frame_ms: the CPU time of one frame, decoded and converted, which is
// what decoding on the main thread would add to each frame that shows a new one.
// BM_OpenClip: opening the file and decoding its first frame, what preparing
// on the main thread would stall one frame by.
// BM_PlayerAtOneTimesSpeed: a scene with a playing VideoPlayer stepped in real
// time at 60 frames a second for the clip's length; core_share is the process's
// CPU time (decoding thread and frame loop) over the wall time.
// BM_FrameShowingANewVideoFrame: one frame step of that scene in which a new
// video frame is due and waiting (the copy into the texture); the decoding
// thread's work is outside the timed part.
// BM_FrameWithoutANewVideoFrame: one frame step in which none is due.

#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <thread>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/desktop/ffmpeg/VideoFile.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_DecodeClip(benchmark::State& state) {
    double cpu = 0.0;
    double clipSeconds = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        auto opened = Engine::Ffmpeg::VideoFile::Open(SINKHOLE_PROMO_CLIP);
        if (!opened) return state.SkipWithError(opened.ErrorText().c_str());
        Engine::VideoFrame frame;
        std::int64_t count = 0;
        while (opened.Value()->DecodeNext(frame) == Engine::Ffmpeg::VideoFile::Outcome::Frame) ++count;
        cpu += ThreadCpuSeconds() - start;
        clipSeconds += static_cast<double>(count) * opened.Value()->FrameDuration();
        frames += count;
        benchmark::DoNotOptimize(frame.pixels.data());
    }
    state.counters["core_share"] = cpu / clipSeconds;
    state.counters["frame_ms"] = cpu * 1000.0 / static_cast<double>(frames);
}
BENCHMARK(BM_DecodeClip)->Unit(benchmark::kMillisecond);

void BM_OpenClip(benchmark::State& state) {
    for (auto _ : state) {
        auto opened = Engine::Ffmpeg::VideoFile::Open(SINKHOLE_PROMO_CLIP);
        if (!opened) return state.SkipWithError(opened.ErrorText().c_str());
        Engine::VideoFrame frame;
        if (opened.Value()->DecodeNext(frame) != Engine::Ffmpeg::VideoFile::Outcome::Frame)
            return state.SkipWithError("no first frame");
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_OpenClip)->Unit(benchmark::kMillisecond);

/// A scene holding one video player on the game's clip, prepared.
class VideoScene {
public:
    VideoScene() {
        Engine::SceneObject& object = scene.CreateObject("Video");
        player = object.AddComponent<Engine::VideoPlayer>();
        player->SetUrl(SINKHOLE_PROMO_CLIP);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!player->IsPrepared() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            loop.Step(0.0f);
        }
    }

    Engine::LogCapture log;
    Engine::EngineContext context;
    Engine::Scene scene{context};
    Engine::Input input;
    Engine::FrameLoop loop{scene, input};
    Engine::ActiveContext active{context};
    Engine::VideoPlayer* player = nullptr;
};

void BM_PlayerAtOneTimesSpeed(benchmark::State& state) {
    VideoScene video;
    if (!video.player->IsPrepared()) return state.SkipWithError("the clip did not prepare");
    video.player->Play();
    constexpr int Frames = 180;  // the clip's 3 seconds
    double cpu = 0.0;
    double wall = 0.0;
    for (auto _ : state) {
        const double cpuStart = ProcessCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 1; i <= Frames; ++i) {
            video.loop.Step(FrameTime);
            std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<long>(i * 1e6 / 60.0)));
        }
        cpu += ProcessCpuSeconds() - cpuStart;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["core_share"] = cpu / wall;
}
BENCHMARK(BM_PlayerAtOneTimesSpeed)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_FrameShowingANewVideoFrame(benchmark::State& state) {
    VideoScene video;
    if (!video.player->IsPrepared()) return state.SkipWithError("the clip did not prepare");
    video.player->Play();
    for (auto _ : state) {
        state.PauseTiming();
        // The decoder is a few frames ahead once it has had a moment.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        state.ResumeTiming();
        video.loop.Step(1.0f / 30.0f);  // one clip frame later: a new one is due
    }
}
BENCHMARK(BM_FrameShowingANewVideoFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutANewVideoFrame(benchmark::State& state) {
    VideoScene video;
    if (!video.player->IsPrepared()) return state.SkipWithError("the clip did not prepare");
    video.player->Play();
    video.player->SetPlaybackSpeed(1e-6f);  // playing, but the next frame never comes due
    for (auto _ : state) video.loop.Step(FrameTime);
}
BENCHMARK(BM_FrameWithoutANewVideoFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
