// Cost of sound on the main thread, and how soon a sound is heard.
//
// BM_FrameWithSixSoundsStarting: one frame step of a scene holding the sound
// manager in which all six sounds start (SDL's dummy driver: the mixer runs as
// on a device, unheard); BM_FrameWithoutSounds is the same frame without them.
// BM_PlayOneShotToFirstSoundOnDiskDriver: from PlayOneShot to the first
// non-silent sample the mixer mixes, on SDL's disk driver at the default
// buffer, as the output meter times it inside the mixing callback (the
// benchmark's time; counters mean_ms and worst_ms). The file the disk driver
// writes would tell later: its writes are buffered by the C library.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "bench/BenchStore.h"
#include "framework/services/SaveDataManager.h"
#include "framework/services/SoundManager.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"
#include "platform/media/AudioDevice.h"
#include "platform/storage/KeyValueStore.h"

namespace {

using Quorvel::Standard::SoundManager;
using Quorvel::Standard::SoundType;
using Quorvel::Standard::SoundTypeCount;

/// A scene with a store and a sound manager past its first frame, its mute over.
class SoundScene {
public:
    explicit SoundScene(benchmark::State& state) : bench(state) {
        if (!bench.store) return;
        context.Provide<Engine::KeyValueStore>(bench.store.get());
        Engine::SceneObject& object = scene.CreateObject("SoundManager");
        scene.CreateObject("OneShotAudio", &object.GetTransform());
        scene.CreateObject("LoopAudio", &object.GetTransform());
        manager = object.AddComponent<SoundManager>();
        loop.Step(FrameTime);
    }
    ~SoundScene() {
        if (bench.store) context.Withdraw<Engine::KeyValueStore>(bench.store.get());
    }

    bool Ready() const { return manager && !SoundManager::Mute(); }
    void Frame() { loop.Step(FrameTime); }

private:
    static constexpr float FrameTime = 1.0f / 60.0f;
    Engine::LogCapture quiet;
    Bench::BenchStore bench;
    Engine::EngineContext context;
    Engine::Scene scene{context};
    Engine::Input input;
    Engine::FrameLoop loop{scene, input};
    Engine::ActiveContext active{context};
    SoundManager* manager = nullptr;
};

void BM_FrameWithSixSoundsStarting(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundScene sound(state);
    if (!sound.Ready()) return state.SkipWithError("the sound manager did not start");
    for (auto _ : state) {
        for (std::size_t i = 0; i < SoundTypeCount; ++i) SoundManager::PlayOneShot(static_cast<SoundType>(i));
        sound.Frame();
    }
    ::unsetenv("SDL_AUDIODRIVER");
}
BENCHMARK(BM_FrameWithSixSoundsStarting)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutSounds(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundScene sound(state);
    if (!sound.Ready()) return state.SkipWithError("the sound manager did not start");
    for (auto _ : state) sound.Frame();
    ::unsetenv("SDL_AUDIODRIVER");
}
BENCHMARK(BM_FrameWithoutSounds)->Unit(benchmark::kMicrosecond);

void BM_PlayOneShotToFirstSoundOnDiskDriver(benchmark::State& state) {
    const std::filesystem::path output =
        std::filesystem::temp_directory_path() / ("sinkhole-bench-audio-" + std::to_string(::getpid()) + ".raw");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
        SoundScene sound(state);
        if (!sound.Ready()) return state.SkipWithError("the sound manager did not start");
        double total = 0.0;
        double worst = 0.0;
        // The wait before each call varies over one buffer, so the calls fall
        // at every point of the mixing period rather than locking to one.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> phase(0, 1000 * Engine::AudioDevice::DefaultBufferFrames / Engine::AudioDevice::Frequency);
        for (auto _ : state) {
            SoundManager::Stop();
            // The output falls silent.
            std::this_thread::sleep_for(std::chrono::milliseconds(60 + phase(random)));
            const auto start = std::chrono::steady_clock::now();
            SoundManager::PlayOneShot(SoundType::Ring, 1.0f);
            std::optional<std::chrono::steady_clock::time_point> heard;
            while (std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                heard = Engine::AudioDevice::LastOutput().soundStartedAt;
                if (heard && *heard > start) break;
            }
            if (!heard || *heard <= start) return state.SkipWithError("the sound never reached the output");
            const std::chrono::duration<double> latency = *heard - start;
            state.SetIterationTime(latency.count());
            total += latency.count();
            worst = std::max(worst, latency.count());
        }
        state.counters["mean_ms"] = 1000.0 * total / static_cast<double>(state.iterations());
        state.counters["worst_ms"] = 1000.0 * worst;
        state.counters["buffer_ms"] =
            1000.0 * Engine::AudioDevice::DefaultBufferFrames / Engine::AudioDevice::Frequency;
    }
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove(output);
}
BENCHMARK(BM_PlayOneShotToFirstSoundOnDiskDriver)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
