// A hundred stages played by the built-in player while recorded, against the
// replay of that recording: the replay must run at least as fast as the run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/ReplayFile.h"
#include "bench/BenchStore.h"

namespace {

constexpr int Stages = 100;

App::Options RunOptions() {
    App::Options options;
    options.headless = options.autoplay = options.quiet = options.offline = true;
    options.stages = Stages;
    options.skills = {1.0f};
    options.contentDir = SINKHOLE_CONTENT_DIR;
    return options;
}

std::filesystem::path RecordingFile() { return std::filesystem::temp_directory_path() / "sinkhole-bench-replay.rec"; }

void BM_RecordedAutoplayOf100Stages(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Bench::BenchStore store(state);
        App::Options options = RunOptions();
        options.record = RecordingFile().string();
        state.ResumeTiming();
        if (App::RunHeadless(options, *store.store) != 0) state.SkipWithError("the recorded run failed");
    }
}

void BM_ReplayOf100Stages(benchmark::State& state) {
    auto replay = App::ReadReplay(RecordingFile());
    if (!replay) {
        state.SkipWithError(replay.ErrorText().c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Bench::BenchStore store(state);
        App::Options options = RunOptions();
        options.autoplay = false;
        state.ResumeTiming();
        if (App::RunHeadless(options, *store.store, &replay.Value()) != 0) state.SkipWithError("the replay failed");
    }
    std::filesystem::remove(RecordingFile());
}

}  // namespace

// The replay reads the recording the first benchmark writes: they run in this order.
BENCHMARK(BM_RecordedAutoplayOf100Stages)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ReplayOf100Stages)->Unit(benchmark::kSecond)->Iterations(1);
