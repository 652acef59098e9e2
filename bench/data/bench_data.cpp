// Cost of the web cache on the main thread: a cached picture shown (read,
// check, decode of 512 x 512 into the texture; headless, so no GPU upload), a
// cached text handed over, what a frame costs while ten downloads trickle
// in from a slow server on 127.0.0.1, against the same frame without them,
// and cancelling a download whose name lookup has not answered yet.

#include <benchmark/benchmark.h>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/data/DataManager.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Scene.h"
#include "platform/files/AppPaths.h"
#include "platform/files/Files.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"
#include "platform/ui/widgets/RawImage.h"
#include "platform/web/WebClient.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

using Quorvel::Standard::DataManager;
namespace fs = std::filesystem;

/// A scene with a DataManager and a cache folder of its own, removed afterwards.
class BenchScene {
public:
    BenchScene() {
        fs::create_directories(folder);
        Engine::AppPaths::SetCacheFolder(folder);
        manager = scene.CreateObject("DataManager").AddComponent<DataManager>();
        image = scene.CreateObject("Picture").AddComponent<Engine::RawImage>();
    }
    ~BenchScene() {
        Engine::AppPaths::SetCacheFolder({});
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder = fs::temp_directory_path() / ("sinkhole-bench-data-" + std::to_string(::getpid()));
    Engine::EngineContext context;
    Engine::Scene scene{context};
    Engine::Input input;
    Engine::FrameLoop loop{scene, input};
    Engine::ActiveContext active{context};
    DataManager* manager = nullptr;
    Engine::RawImage* image = nullptr;
};

void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

enum class PictureKind { NoisyPng, Jpeg, FlatPng };

/// A 512 x 512 picture: soft gradients over fine noise (the worst case for
/// PNG, as a photo saved as PNG is), the same as a JPEG, or flat colour
/// areas and gradients (an illustration, as most app icons and banners are).
std::string Picture(PictureKind kind) {
    constexpr int Side = 512;
    std::vector<std::uint8_t> rgba(Side * Side * 4);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * Side + x) * 4];
            p[0] = static_cast<std::uint8_t>(x / 2);
            p[1] = static_cast<std::uint8_t>(y / 2);
            p[2] = kind == PictureKind::FlatPng ? static_cast<std::uint8_t>((x / 64 + y / 64) % 2 ? 200 : 40)
                                                : static_cast<std::uint8_t>((x * y + (x ^ y)) & 0xff);
            p[3] = 255;
        }
    }
    std::string out;
    if (kind == PictureKind::Jpeg) stbi_write_jpg_to_func(Append, &out, Side, Side, 4, rgba.data(), 90);
    else stbi_write_png_to_func(Append, &out, Side, Side, 4, rgba.data(), Side * 4);
    return out;
}

void BM_CachedImageLoad(benchmark::State& state) {
    BenchScene bench;
    const auto kind = static_cast<PictureKind>(state.range(0));
    const bool jpeg = kind == PictureKind::Jpeg;
    const std::string path = (bench.folder / (jpeg ? "ad.jpg" : "ad.png")).string();
    const std::string bytes = Picture(kind);
    if (!Engine::Files::WriteText(path, bytes)) {
        state.SkipWithError("cannot write the cached picture");
        return;
    }
    int finished = 0;
    for (auto _ : state) {
        // A cached picture loads inside the start call: no frame is needed.
        bench.manager->StartRoutine(DataManager::LoadCachedWebImageRoutine(path, "https://www.quorvel.com/ad.png",
                                                                           bench.image, [&finished] { ++finished; }));
    }
    if (finished != state.iterations() || !bench.image->GetTexture() || bench.image->GetTexture()->Width() != 512) {
        state.SkipWithError("the cached picture did not load");
    }
    static constexpr const char* Names[] = {"noisy PNG ", "JPEG ", "flat PNG "};
    state.SetLabel(Names[state.range(0)] + std::to_string(bytes.size() / 1024) + " KiB");
}
BENCHMARK(BM_CachedImageLoad)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_CachedTextHit(benchmark::State& state) {
    BenchScene bench;
    const std::string path = (bench.folder / "list.txt").string();
    std::string list;
    for (int i = 0; i < 40; ++i) list += "com.quorvel.app" + std::to_string(i) + "\tApp " + std::to_string(i) + "\tad.png\tad.mp4\t#FFAA00\n";
    if (!Engine::Files::WriteText(path, list)) {
        state.SkipWithError("cannot write the cached text");
        return;
    }
    auto result = std::make_shared<std::string>();
    for (auto _ : state) {
        bench.manager->StartRoutine(DataManager::LoadCachedWebTextRoutine(result, path, "https://www.quorvel.com/list.txt"));
        benchmark::DoNotOptimize(result->data());
    }
    if (*result != list) state.SkipWithError("the cached text did not load");
    state.SetLabel(std::to_string(list.size()) + " bytes");
}
BENCHMARK(BM_CachedTextHit)->Unit(benchmark::kMicrosecond);

/// A server on 127.0.0.1 whose one path sends a byte every 20 ms, for as long as the client listens.
class SlowServer {
public:
    SlowServer() {
        server.new_task_queue = [] { return new httplib::ThreadPool(16); };
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/octet-stream", [this](std::size_t, httplib::DataSink& sink) {
                for (int i = 0; i < 4 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return !stopping && sink.write("s", 1);
            });
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~SlowServer() {
        stopping = true;
        server.stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/slow"; }

private:
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> stopping{false};
    int port = 0;
};

void BM_FrameWithDownloadsInFlight(benchmark::State& state) {
    BenchScene bench;
    SlowServer server;
    Engine::WebClient& web = Engine::WebClient::Of(bench.context);
    web.Settings().allowInsecureLoopback = true;
    std::vector<Engine::WebRequest> requests;
    for (int i = 0; i < state.range(0); ++i) requests.push_back(web.Get(server.Url()));
    // Let the transfers connect and start trickling before measuring.
    for (int i = 0; i < 50; ++i) {
        bench.loop.Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (auto _ : state) bench.loop.Step(1.0f / 60.0f);
    if (web.InFlight() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("the downloads did not stay in flight");
}
BENCHMARK(BM_FrameWithDownloadsInFlight)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

/// A server on 127.0.0.1 whose one path sends a chunked body without end, as fast as the client takes it.
class EndlessServer {
public:
    EndlessServer() {
        server.Get("/endless", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("video/mp4", [this](std::size_t, httplib::DataSink& sink) {
                static const std::string chunk(64 * 1024, 'e');
                return !stopping && sink.write(chunk.data(), chunk.size());
            });
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~EndlessServer() {
        stopping = true;
        server.stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/endless"; }

private:
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> stopping{false};
    int port = 0;
};

/// One frame of a game at 60 frames a second while a body without end streams
/// in, asked for again whenever it fails: the time is the frame's own (the
/// wait for the next frame is not counted); "worst_ms" is the longest frame.
void BM_FrameWhileAnEndlessBodyStreams(benchmark::State& state) {
    BenchScene bench;
    EndlessServer server;
    Engine::WebClient& web = Engine::WebClient::Of(bench.context);
    web.Settings().allowInsecureLoopback = true;
    Engine::WebRequest request = web.Get(server.Url());
    double worst = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        if (request.Done()) request = web.Get(server.Url());
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        bench.loop.Step(1.0f / 60.0f);
        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_FrameWhileAnEndlessBodyStreams)->Iterations(600)->Unit(benchmark::kMicrosecond);

/// Cancelling a download while its name lookup runs, as a screen that closes
/// does with the downloads it started: the time is the cancel's own. The name
/// is a reserved one (".invalid"), so the lookup goes to the machine's resolver
/// and is still out when the cancel comes, most of all where that resolver
/// does not answer; "worst_ms" is the longest cancel.
void BM_CancelDuringTheNameLookup(benchmark::State& state) {
    BenchScene bench;
    Engine::WebClient& web = Engine::WebClient::Of(bench.context);
    double worst = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::WebRequest request = web.Get("https://lookup.sinkhole.invalid/list.txt");
        web.PollFrame();  // the lookup starts
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        request.Release();
        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_CancelDuringTheNameLookup)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
