/*
 * Runs the web client against a local HTTP server and checks what its request handles report for
 * good answers, faults, limits, refusals, cancelling and closing. Most tests start a request, step
 * frames until it is done and then read the handle, since transfers move only while frames run.
 * The lifetime tests make an engine context of their own or do without one, and the lookup test
 * polls the client by hand in a child process.
 */
#include "platform/web/WebClient.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/common/CaseName.h"
#include "tests/common/NamespaceChild.h"
#include "tests/common/WebSceneFixture.h"

namespace {

using Engine::WebClient;
using Engine::WebRequest;
using Testing::TestHttpServer;
using Fault = TestHttpServer::Fault;

class Web : public Testing::WebSceneFixture {
protected:
    /// GETs `path` from the test server and steps frames until it is done.
    WebRequest Fetch(const std::string& path) {
        WebRequest request = web.Get(server.Url(path));
        // ASSERT_TRUE cannot be used in a function that returns a value, so a request that never
        // ends is recorded as a failure and still handed back.
        EXPECT_TRUE(FramesUntil([&] { return request.Done(); })) << path << " never finished";
        return request;
    }
};

TEST_F(Web, GetsATextAsTheFramesGoOn) {
    server.Serve("/list.txt", "first\tline\n", "text/plain; charset=utf-8");
    WebRequest request = web.Get(server.Url("/list.txt"));
    // Nothing moves while no frame runs: the loop drives the transfers.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(request.Done());
    EXPECT_EQ(web.InFlight(), 1u);

    ASSERT_TRUE(FramesUntil([&] { return request.Done(); }));
    EXPECT_TRUE(request.Succeeded()) << request.ErrorText();
    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(request.Text(), "first\tline\n");
    EXPECT_EQ(request.Bytes().size(), request.Text().size());
    EXPECT_EQ(request.ContentType(), "text/plain; charset=utf-8");
    EXPECT_TRUE(request.ErrorText().empty());
    EXPECT_EQ(web.InFlight(), 0u);
}

TEST_F(Web, FollowsARedirectOnThisMachine) {
    server.Serve("/new.txt", "moved here");
    server.Redirect("/old.txt", server.Url("/new.txt"));
    WebRequest request = Fetch("/old.txt");
    EXPECT_TRUE(request.Succeeded()) << request.ErrorText();
    EXPECT_EQ(request.Text(), "moved here");
    // One request at the target shows that the client itself followed the redirect, and did so
    // once.
    EXPECT_EQ(server.Requests("/new.txt"), 1);
}

struct FaultCase {
    const char* name;
    Fault fault;
    // A fragment to find in the error text, not the whole of it.
    const char* error;
};

// Web already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class WebFaults : public Web, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(WebFaults, FailWithTheReasonAndNoBody) {
    server.Inject("/file", GetParam().fault);
    WebRequest request = Fetch("/file");
    EXPECT_FALSE(request.Succeeded());
    EXPECT_NE(request.ErrorText().find(GetParam().error), std::string::npos) << request.ErrorText();
    // A failed request shows no body, not even a part that came before the fault.
    EXPECT_TRUE(request.Text().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Web, WebFaults,
    ::testing::Values(FaultCase{"NotFound", Fault::NotFound, "HTTP status 404"},
                      FaultCase{"ServerError", Fault::ServerError, "HTTP status 500"},
                      FaultCase{"DropConnection", Fault::DropConnection, "partial"},
                      FaultCase{"HugeBody", Fault::HugeBody, "larger than the limit"},
                      FaultCase{"HugeChunkedBody", Fault::HugeChunkedBody, "larger than the limit"},
                      FaultCase{"RedirectToFile", Fault::RedirectToFile, "redirected to a refused address"}),
    Testing::CaseName());

TEST_F(Web, ABodyIsTakenAFramesShareAtATimeAndArrivesWhole) {
    web.Settings().maxBytesPerFrame = 4096;
    std::string body(200 * 1024, '\0');
    // The first term repeats every 256 bytes, so alone it would make all 4096-byte blocks alike.
    // The second adds one per block: byte 0 is 0 and byte 4096 is 1. A lost, repeated or swapped
    // block therefore changes the body.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7 + i / 4096);
    server.Serve("/clip.mp4", body, "video/mp4");
    WebRequest request = web.Get(server.Url("/clip.mp4"));
    const std::uint64_t before = scene.Time().frameCount;
    ASSERT_TRUE(FramesUntil([&] { return request.Done(); }));
    ASSERT_TRUE(request.Succeeded()) << request.ErrorText();
    EXPECT_EQ(request.Text(), body);
    // 200 KiB at 4 KiB a frame (and one delivery of libcurl past it at most) takes many frames.
    EXPECT_GE(scene.Time().frameCount - before, 10u);
}

TEST_F(Web, AnAddressThatSentABodyOverTheLimitRestsLongerEachTime) {
    server.Inject("/endless", Fault::HugeChunkedBody);
    server.Serve("/other", "fine");
    // Asks for /endless at every simulated second for `seconds`, as a download that retries does.
    const auto askEverySecond = [&](int seconds) {
        for (int i = 0; i < seconds; ++i) {
            WebRequest request = Fetch("/endless");
            EXPECT_FALSE(request.Succeeded());
            // Moves the simulated clock on by a second, so the pauses pass without the test
            // waiting for them in real time.
            Frame(1.0f);
        }
    };
    askEverySecond(1);
    ASSERT_EQ(server.Requests("/endless"), 1);
    // With the first ask at second 0, these fall at about seconds 1 to 28 and must not reach the
    // server. The next four, up to about second 32, must reach it once, which puts the first pause
    // near 30 s.
    askEverySecond(28);
    EXPECT_EQ(server.Requests("/endless"), 1) << "resting its first pause";
    EXPECT_TRUE(Fetch("/other").Succeeded()) << "other addresses are asked for as ever";
    askEverySecond(4);
    EXPECT_EQ(server.Requests("/endless"), 2) << "asked for again after the first pause";
    // Counted from the second ask at about second 30, these run to about second 87, still inside a
    // pause of 60 s. The eight after them reach past second 90 and bring the third ask.
    askEverySecond(55);
    EXPECT_EQ(server.Requests("/endless"), 2) << "the second pause is twice as long";
    askEverySecond(8);
    EXPECT_EQ(server.Requests("/endless"), 3);
    const WebRequest resting = web.Get(server.Url("/endless"));
    // No frame has run since the call, so the failure, with the reason of the earlier one, is
    // already in the handle that Get returns.
    EXPECT_TRUE(resting.Done()) << "a resting address fails at once";
    EXPECT_NE(resting.ErrorText().find("larger than the limit"), std::string::npos) << resting.ErrorText();
}

TEST_F(Web, RefusesAddressesOutsideItsRulesWithoutSendingAnything) {
    // With loopback http switched off, even the test server's own address breaks the rules.
    web.Settings().allowInsecureLoopback = false;
    server.Serve("/list.txt", "text");
    for (const std::string& url : {server.Url("/list.txt"), std::string("file:///etc/passwd"),
                                  std::string("ftp://127.0.0.1/list.txt")}) {
        WebRequest request = web.Get(url);
        EXPECT_TRUE(request.Done()) << url;
        EXPECT_FALSE(request.Succeeded()) << url;
        EXPECT_FALSE(request.ErrorText().empty()) << url;
    }
    // Gives a transfer started by mistake the frames it would need to reach the server before the
    // count is read.
    Frames(3);
    EXPECT_EQ(server.TotalRequests(), 0);
}

TEST_F(Web, RefusesARedirectToAnotherMachineOverPlainHttp) {
    // This address lies in a block reserved for documentation, so no real host would be asked even
    // if the redirect were followed. Loopback http being allowed does not help a redirect that
    // leaves the machine.
    server.Redirect("/away", "http://192.0.2.1/list.txt");
    WebRequest request = Fetch("/away");
    EXPECT_FALSE(request.Succeeded());
    EXPECT_NE(request.ErrorText().find("redirected to a refused address"), std::string::npos) << request.ErrorText();
}

TEST_F(Web, AStalledBodyFailsOnTheLowSpeedLimitWhileFramesRun) {
    // Set low so that the stall is found after about a second.
    web.Settings().lowSpeedBytesPerSecond = 100;
    web.Settings().lowSpeedSeconds = 1;
    server.Inject("/slow", Fault::SlowBody);
    WebRequest request = web.Get(server.Url("/slow"));
    const std::uint64_t before = scene.Time().frameCount;
    ASSERT_TRUE(FramesUntil([&] { return request.Done(); }));
    EXPECT_FALSE(request.Succeeded());
    EXPECT_NE(request.ErrorText().find("Timeout"), std::string::npos) << request.ErrorText();
    // The frames went on while the transfer stalled (about a second of them, at one per millisecond or so).
    EXPECT_GT(scene.Time().frameCount - before, 100u);
}

TEST_F(Web, ReleasingARunningRequestCancelsIt) {
    server.Inject("/slow", Fault::SlowBody);
    WebRequest request = web.Get(server.Url("/slow"));
    // Waits until the server has seen the request, so the release meets a transfer under way and
    // not one still to be sent.
    ASSERT_TRUE(FramesUntil([&] { return server.Requests("/slow") == 1; }));
    request.Release();
    // No frame runs between the release and these checks: the cancel takes effect within the call.
    EXPECT_EQ(web.InFlight(), 0u);
    EXPECT_TRUE(request.Done());
    EXPECT_FALSE(request.Succeeded());
}

TEST(WebClientLifetime, RequestsFailWhenTheirClientGoesFirst) {
    Testing::TestHttpServer server;
    server.Inject("/slow", Fault::SlowBody);
    // Declared outside the block so that the handle outlives the context and its client, and must
    // still answer afterwards.
    WebRequest request;
    {
        Engine::EngineContext context;
        WebClient& client = WebClient::Of(context);
        EXPECT_EQ(&WebClient::Of(context), &client);
        client.Settings().allowInsecureLoopback = true;
        request = client.Get(server.Url("/slow"));
        EXPECT_FALSE(request.Done());
    }
    EXPECT_TRUE(request.Done());
    EXPECT_EQ(request.ErrorText(), "the web client has closed");
}

TEST(WebClientLifetime, WithNoActiveContextARequestFailsAtOnce) {
    // The address itself is acceptable, so the failure comes from the missing context alone.
    WebRequest request = WebClient::SendGet("https://www.quorvel.com/list.txt");
    EXPECT_TRUE(request.Done());
    EXPECT_FALSE(request.Succeeded());
    EXPECT_NE(request.ErrorText().find("no engine context"), std::string::npos);
}

/// Seconds `action` took.
template <typename Action>
double SecondsOf(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A resolver that never answers holds a lookup for its whole timeout (5 s and
// more); neither a cancel nor the client's close may wait for it. The bound is
// a sanity check far above a frame, not a measure (bench_data has the figure).
TEST(WebClientHangingLookup, CancellingAndClosingDoNotWaitForTheLookup) {
    // The check runs in a forked child, where a failed EXPECT would not reach this process's
    // results, so it reports through the string it returns.
    const Testing::NamespaceOutcome outcome = Testing::WithHangingResolver([]() -> std::string {
        constexpr double Bound = 1.0;
        // Held in an optional so that the context, and the client with it, can be destroyed at a
        // chosen moment and timed. The client reference must not be used after that reset.
        std::optional<Engine::EngineContext> context(std::in_place);
        WebClient& client = WebClient::Of(*context);
        WebRequest cancelled = client.Get("https://lookup.sinkhole.test/list.txt");
        WebRequest closed = client.Get("https://lookup.sinkhole.test/other.txt");
        // About 0.3 s of polling lets both lookups start and get stuck before anything is
        // cancelled.
        for (int frame = 0; frame < 30; ++frame) {
            client.PollFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // A lookup that ended by itself would leave nothing to wait for, and the timings below
        // would prove nothing.
        if (cancelled.Done()) return "the lookup did not hang: " + cancelled.ErrorText();

        std::string failures;
        if (const double took = SecondsOf([&] { cancelled.Release(); }); took > Bound)
            failures += "cancelling took " + std::to_string(took) + " s; ";
        // Two requests were started and one cancelled, so exactly one must remain, still open when
        // the client closes.
        if (client.InFlight() != 1) failures += std::to_string(client.InFlight()) + " transfers run after the cancel; ";
        if (const double took = SecondsOf([&] { context.reset(); }); took > Bound)
            failures += "closing the client took " + std::to_string(took) + " s; ";
        if (closed.ErrorText() != "the web client has closed") failures += "the open request: " + closed.ErrorText() + "; ";
        return failures;
    });
    // A machine that cannot make the sandbox skips the test; a child that ran and reported a
    // problem fails it below.
    if (!outcome.ran) GTEST_SKIP() << "no namespaces for a silent resolver here: " << outcome.text;
    EXPECT_EQ(outcome.text, "");
}

}  // namespace
