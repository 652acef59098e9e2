#include "platform/window/StopSignals.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

#include "tests/platform/storage/ChildProcess.h"

namespace Engine {
namespace {

// Each case runs in a child: handlers and the flag are the whole process's.

TEST(StopSignals, ASignalIsRecordedNotObeyedAndTheNextOneIsTheSystemsAgain) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const ChildOutcome outcome = RunInChild([signal] {
            StopSignals::Install();
            // SDL's events start as the sound's do; they must not take the signal.
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
            EXPECT_EQ(StopSignals::Received(), 0);
            ASSERT_EQ(std::raise(signal), 0);
            EXPECT_EQ(StopSignals::Received(), signal);
            SDL_PumpEvents();
            EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 0) << "SDL made a quit event of it";
            // SDL started again (a window opened late) installs no handler of its own either.
            SDL_QuitSubSystem(SDL_INIT_EVENTS);
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
            struct sigaction now {};
            ASSERT_EQ(sigaction(signal, nullptr, &now), 0);
            EXPECT_EQ(now.sa_handler, SIG_DFL) << "a second signal ends a process that does not stop";
            SDL_QuitSubSystem(SDL_INIT_EVENTS);
        });
        EXPECT_EQ(outcome, ChildOutcome::Passed) << "the child's failures are printed above";
    }
}

TEST(StopSignals, ASignalIgnoredFromTheStartStaysIgnored) {
    const ChildOutcome outcome = RunInChild([] {
        ASSERT_NE(std::signal(SIGINT, SIG_IGN), SIG_ERR);
        StopSignals::Install();
        ASSERT_EQ(std::raise(SIGINT), 0);
        EXPECT_EQ(StopSignals::Received(), 0);
    });
    EXPECT_EQ(outcome, ChildOutcome::Passed) << "the child's failures are printed above";
}

}  // namespace
}  // namespace Engine
