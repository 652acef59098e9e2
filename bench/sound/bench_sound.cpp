// Cost of sound on the main thread, and how soon a sound is heard.
//
// BM_FrameWithSixSoundsStarting: one frame step of a scene holding the sound
// manager in which all six sounds start (SDL's dummy driver: the mixer runs as
// on a device, unheard); BM_FrameWithoutSounds is the same frame without them.
// BM_PlayOneShotToFirstSoundOnDiskDriver: from PlayOneShot to the first
// non-silent sample the mixer writes on SDL's disk driver at the default
// buffer, as wall time (counter wall_ms) and as the place of that sample in
// the output after the call (counter stream_ms); the benchmark's own time is
// the wall time.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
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

/// The index of the first non-zero 16-bit sample of `file` from byte `from`, or -1.
std::int64_t FirstSound(const std::filesystem::path& file, std::uintmax_t from) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::int16_t sample = 0;
    for (std::int64_t index = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample); ++index)
        if (sample != 0) return index;
    return -1;
}

void BM_PlayOneShotToFirstSoundOnDiskDriver(benchmark::State& state) {
    const std::filesystem::path output =
        std::filesystem::temp_directory_path() / ("sinkhole-bench-audio-" + std::to_string(::getpid()) + ".raw");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
        SoundScene sound(state);
        if (!sound.Ready()) return state.SkipWithError("the sound manager did not start");
        double wallTotal = 0.0;
        double streamTotal = 0.0;
        for (auto _ : state) {
            SoundManager::Stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the output falls silent
            std::error_code error;
            const std::uintmax_t before = std::filesystem::file_size(output, error);
            const auto start = std::chrono::steady_clock::now();
            SoundManager::PlayOneShot(SoundType::Ring, 1.0f);
            std::int64_t first = -1;
            while (first < 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                first = FirstSound(output, before);
            }
            const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
            if (first < 0) return state.SkipWithError("the sound never reached the output");
            state.SetIterationTime(wall.count());
            wallTotal += wall.count();
            // Stereo: two samples per frame.
            streamTotal += static_cast<double>(first / 2) / Engine::AudioDevice::Frequency;
        }
        state.counters["wall_ms"] = benchmark::Counter(1000.0 * wallTotal / static_cast<double>(state.iterations()));
        state.counters["stream_ms"] = benchmark::Counter(1000.0 * streamTotal / static_cast<double>(state.iterations()));
        state.counters["buffer_ms"] =
            1000.0 * Engine::AudioDevice::DefaultBufferFrames / Engine::AudioDevice::Frequency;
    }
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove(output);
}
BENCHMARK(BM_PlayOneShotToFirstSoundOnDiskDriver)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
