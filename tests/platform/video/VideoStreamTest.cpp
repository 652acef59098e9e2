#include "platform/video/VideoStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "tests/platform/files/TempFolder.h"

namespace {

/// Opens the write end of `fifo` and closes it, so a reader blocked opening
/// it goes on and reads its end; false when no reader came in a few seconds.
bool ReleaseReader(const std::filesystem::path& fifo) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        // Without a reader this open fails (ENXIO) rather than waiting.
        if (const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
            ::close(fd);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(VideoStream, LettingGoOfAStreamDoesNotWaitForAThreadStuckOpeningItsFile) {
    Engine::TempFolder folder;
    const std::filesystem::path fifo = folder / "clip.mp4";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto stream = std::make_unique<Engine::VideoStream>(fifo, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the thread reaches the open, which waits for a writer
    EXPECT_EQ(stream->GetState(), Engine::VideoStream::State::Preparing);

    // Let go of it on a helper thread, so a destructor that waits shows here as a failure rather than a hang.
    std::atomic<bool> released{false};
    std::thread releaser([&] {
        stream.reset();
        released = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!released && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(released) << "the destructor waited for the stuck thread";

    EXPECT_TRUE(ReleaseReader(fifo)) << "the decoding thread was not opening the pipe";
    releaser.join();
}

}  // namespace
