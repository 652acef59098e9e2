/*
 * Runs the text download routines against the in-process server. Three ways are covered: appending
 * to a shared buffer, handing the body to a parse function, and filling a buffer through a cache
 * file. A test starts a routine on the fixture's manager and steps frames until it ends or the
 * server has seen a number of requests. The two buffer variants keep trying until the text
 * arrives, whereas the parse variant gives up after eleven attempts. Refused answers must leave
 * the buffer and the cache folder untouched.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/data/DataManager.h"
#include "tests/common/CaseName.h"
#include "tests/framework/data/DataFixture.h"

namespace {

using Quorvel::Standard::DataManager;
using Quorvel::Standard::TextBuffer;
using Testing::TestHttpServer;
using Fault = TestHttpServer::Fault;

class WebText : public Testing::DataFixture {
protected:
    // Shared with the routine, which fills it across frames while the test keeps its own reference
    // for reading.
    TextBuffer result = std::make_shared<std::string>();
};

TEST_F(WebText, LoadWebTextAppendsTheBodyToTheBuffer) {
    server.Serve("/list.txt", "one\ttwo\n", "text/plain");
    *result = "kept:";
    const Engine::RoutineHandle routine = manager->StartRoutine(DataManager::LoadWebTextRoutine(result, server.Url("/list.txt")));
    ASSERT_TRUE(FramesUntil([&] { return !routine.IsRunning(); }));
    // The body is added behind what was there, so a caller who wants only the new text has to
    // start with an empty buffer.
    EXPECT_EQ(*result, "kept:one\ttwo\n");
}

TEST_F(WebText, LoadWebTextRetriesAfterASecondOfGameTimeUntilTheFileIsThere) {
    // The fault answers each request until Serve gives the path a real body below.
    server.Inject("/list.txt", Fault::NotFound);
    const Engine::RoutineHandle routine = manager->StartRoutine(DataManager::LoadWebTextRoutine(result, server.Url("/list.txt")));
    ASSERT_TRUE(FramesUntil([&] { return server.Requests("/list.txt") == 2; }));
    const double secondAt = scene.Time().time;
    ASSERT_TRUE(FramesUntil([&] { return server.Requests("/list.txt") == 3; }));
    // A retry is sent, then awaited, then the pause runs: attempts are at least a second apart.
    EXPECT_GE(scene.Time().time - secondAt, 1.0);
    // The body of an error answer must not end up in the buffer.
    EXPECT_TRUE(result->empty());
    // Two attempts have failed by now, but the reason is logged once.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "HTTP status 404"), 1);

    server.Serve("/list.txt", "arrived");
    ASSERT_TRUE(FramesUntil([&] { return !routine.IsRunning(); }));
    EXPECT_EQ(*result, "arrived");
}

TEST_F(WebText, LoadWebTextWaitsWhileTheDeviceIsOffline) {
    device.online = false;
    server.Serve("/list.txt", "text");
    const Engine::RoutineHandle routine = manager->StartRoutine(DataManager::LoadWebTextRoutine(result, server.Url("/list.txt")));
    // Two seconds or so of waiting must not produce a single request; the routine goes on by
    // itself once the device is online.
    Frames(120);
    EXPECT_EQ(server.TotalRequests(), 0);
    device.online = true;
    ASSERT_TRUE(FramesUntil([&] { return !routine.IsRunning(); }));
    EXPECT_EQ(*result, "text");
}

TEST_F(WebText, TheParseVariantMakesElevenAttemptsASecondApartAndNeverParsesAFailure) {
    server.Inject("/list.txt", Fault::ServerError);
    int parsed = 0;
    const double start = scene.Time().time;
    const Engine::RoutineHandle routine = manager->StartRoutine(DataManager::LoadWebTextAndParseRoutine(
        server.Url("/list.txt"), [&parsed](std::string) { ++parsed; }));
    // The routine lasts over ten seconds of scene time, so the wait gets a generous limit of 60
    // seconds.
    ASSERT_TRUE(FramesUntil([&] { return !routine.IsRunning(); }, FrameTime, std::chrono::seconds(60)));
    EXPECT_EQ(server.Requests("/list.txt"), 11);
    EXPECT_EQ(parsed, 0);
    // Eleven attempts have ten pauses of a second between them.
    EXPECT_GE(scene.Time().time - start, 10.0);
    // The first failure and the end are logged, not every attempt.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "LoadWebTextAndParseRoutine"), 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "gave up after 11 attempts"), 1);
}

TEST_F(WebText, TheParseVariantHandsTheBodyOver) {
    server.Serve("/version.txt", "7\n", "text/plain");
    std::vector<std::string> parsed;
    const Engine::RoutineHandle routine = manager->StartRoutine(DataManager::LoadWebTextAndParseRoutine(
        server.Url("/version.txt"), [&parsed](std::string text) { parsed.push_back(text); }));
    ASSERT_TRUE(FramesUntil([&] { return !routine.IsRunning(); }));
    // One call with the whole body, line end included: trimming is left to the parse function.
    EXPECT_EQ(parsed, (std::vector<std::string>{"7\n"}));
}

TEST_F(WebText, AnExistingCacheFileIsUsedWithoutTheNetwork) {
    const std::string path = CachePath("list.txt");
    ASSERT_TRUE(DataManager::FindAndCreateFolder(path));
    std::ofstream(path) << "cached";
    server.Serve("/list.txt", "remote");
    *result = "old";
    const Engine::RoutineHandle routine =
        manager->StartRoutine(DataManager::LoadCachedWebTextRoutine(result, path, server.Url("/list.txt")));
    // The file is read inside StartRoutine, so the text is there before a frame has passed.
    EXPECT_FALSE(routine.IsRunning());
    // The cached text replaces the old content, unlike LoadWebTextRoutine, which appends.
    EXPECT_EQ(*result, "cached");
    Frames(5);
    EXPECT_EQ(server.TotalRequests(), 0);
}

// A pipe exists under the cache name, so a test for mere existence would take it for a cache file
// and block on opening it. Only a regular file may be read as the cache.
TEST_F(WebText, ANamedPipeAtTheCachePathIsNoCacheFileAndTheDownloadReplacesIt) {
    const std::string path = CachePath("list.txt");
    ASSERT_TRUE(DataManager::FindAndCreateFolder(path));
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);  // reading it would wait for a writer for ever
    server.Serve("/list.txt", "remote list\n", "text/plain");
    const Engine::RoutineHandle routine =
        manager->StartRoutine(DataManager::LoadCachedWebTextRoutine(result, path, server.Url("/list.txt")));
    ASSERT_TRUE(FramesUntil([&] { return !routine.IsRunning(); }));
    EXPECT_EQ(*result, "remote list\n");
    // The pipe must be replaced as a file; writing into it would block as well and leave nothing
    // to read later.
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST_F(WebText, ADownloadedTextIsCachedWholeAndTheFolderMadeFirst) {
    server.Serve("/list.txt", "remote list\n", "text/plain");
    const std::string path = CachePath("list.txt");
    DataManager::LoadCachedWebText(result, path, server.Url("/list.txt"));
    // LoadCachedWebText returns no handle here, so the appearance of the file is the sign to wait
    // for. The buffer must be filled by the time the file can be seen.
    ASSERT_TRUE(FramesUntil([&] { return std::filesystem::exists(path); }));
    EXPECT_EQ(*result, "remote list\n");
    // No temporary file may remain beside the finished one.
    EXPECT_EQ(FilesUnderHome(), (std::vector<std::string>{"cache/sinkhole/list.txt"}));
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "remote list\n");
}

TEST_F(WebText, AnEmptyRemoteTextIsNotCachedAndTheRoutineEnds) {
    server.Serve("/list.txt", "");
    const Engine::RoutineHandle routine = manager->StartRoutine(
        DataManager::LoadCachedWebTextRoutine(result, CachePath("list.txt"), server.Url("/list.txt")));
    // An empty body counts as an answer and not as a failure, so there is no retry. With no file
    // written, a later call will ask the server again.
    ASSERT_TRUE(FramesUntil([&] { return !routine.IsRunning(); }));
    EXPECT_TRUE(result->empty());
    EXPECT_TRUE(FilesUnderHome().empty());
}

TEST_F(WebText, TwoRoutinesForOnePathDownloadOnce) {
    server.Serve("/list.txt", "shared");
    TextBuffer second = std::make_shared<std::string>();
    const std::string path = CachePath("list.txt");
    const Engine::RoutineHandle a = manager->StartRoutine(DataManager::LoadCachedWebTextRoutine(result, path, server.Url("/list.txt")));
    // Started while the first download is still under way. It has to wait for that result instead
    // of sending its own request, and still fill its own buffer.
    const Engine::RoutineHandle b = manager->StartRoutine(DataManager::LoadCachedWebTextRoutine(second, path, server.Url("/list.txt")));
    ASSERT_TRUE(FramesUntil([&] { return !a.IsRunning() && !b.IsRunning(); }));
    EXPECT_EQ(server.Requests("/list.txt"), 1);
    EXPECT_EQ(*result, "shared");
    EXPECT_EQ(*second, "shared");
}

TEST_F(WebText, AHostileCacheNameStaysInsideTheCacheFolder) {
    server.Serve("/x.desktop", "[Desktop Entry]\nExec=true\n", "text/plain");
    const std::string path = CachePath("../../.config/autostart/x.desktop");
    DataManager::LoadCachedWebText(result, path, server.Url("/x.desktop"));
    ASSERT_TRUE(FramesUntil([&] { return std::filesystem::exists(path); }));
    const std::vector<std::string> files = FilesUnderHome();
    ASSERT_EQ(files.size(), 1u);
    // The search is anchored at position 0, so this tests a prefix: the name was hashed and the
    // file lies directly in the cache folder.
    EXPECT_EQ(files[0].rfind("cache/sinkhole/h", 0), 0u) << files[0];
}

struct CacheFaultCase {
    const char* name;
    Fault fault;
    // Part of the warning expected for the fault, which shows that the answer was refused for the
    // right cause.
    const char* reason;
};

class CachedTextFaults : public WebText, public ::testing::WithParamInterface<CacheFaultCase> {};

TEST_P(CachedTextFaults, NothingIsCachedAndTheDownloadRetriesUntilTheTextIsGood) {
    server.Inject("/list.txt", GetParam().fault);
    const std::string path = CachePath("list.txt");
    const Engine::RoutineHandle routine =
        manager->StartRoutine(DataManager::LoadCachedWebTextRoutine(result, path, server.Url("/list.txt")));
    // At the third request two attempts have been judged and refused, so anything they had wrongly
    // stored would be visible below.
    ASSERT_TRUE(FramesUntil([&] { return server.Requests("/list.txt") == 3; }));
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_TRUE(result->empty());
    EXPECT_TRUE(FilesUnderHome().empty());
    EXPECT_TRUE(log.Contains(GetParam().reason)) << GetParam().reason;

    // Replaces the fault with a good body; the routine still running must pick it up on a later
    // attempt.
    server.Serve("/list.txt", "good list", "text/plain");
    ASSERT_TRUE(FramesUntil([&] { return !routine.IsRunning(); }));
    EXPECT_EQ(*result, "good list");
    EXPECT_EQ(FilesUnderHome(), (std::vector<std::string>{"cache/sinkhole/list.txt"}));
}

// Only the first two are recognised by their status. The others need checks on completeness,
// encoding, size, address and content, and a login page in place of the list must not be cached as
// if it were the list.
INSTANTIATE_TEST_SUITE_P(
    WebText, CachedTextFaults,
    ::testing::Values(CacheFaultCase{"NotFound", Fault::NotFound, "HTTP status 404"},
                      CacheFaultCase{"ServerError", Fault::ServerError, "HTTP status 500"},
                      CacheFaultCase{"DropConnection", Fault::DropConnection, "partial"},
                      CacheFaultCase{"Garbage", Fault::Garbage, "not UTF-8"},
                      CacheFaultCase{"HugeBody", Fault::HugeBody, "larger than the limit"},
                      CacheFaultCase{"RedirectToFile", Fault::RedirectToFile, "refused address"},
                      CacheFaultCase{"CaptivePortal", Fault::CaptivePortal, "HTML page"}),
    Testing::CaseName());

TEST_F(WebText, ADeploymentSceneFetchesNoPlainHttp) {
    // The test server speaks plain http on the local machine, which the fixture otherwise permits.
    web.Settings().allowInsecureLoopback = false;
    server.Serve("/list.txt", "text");
    const Engine::RoutineHandle routine = manager->StartRoutine(DataManager::LoadWebTextRoutine(result, server.Url("/list.txt")));
    Frames(200);
    // A refused address is handled like a failed attempt: the routine goes on instead of ending,
    // and the refusal comes before a connection is made.
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_EQ(server.TotalRequests(), 0);
    EXPECT_TRUE(log.Contains("plain http is refused"));
}

// Builds its own context instead of using the fixture, so the setting starts out as false and the
// change can be seen.
TEST(DataManagerField, AllowInsecureLoopbackTurnsTheClientsSettingOn) {
    Quorvel::Standard::RegisterStandardDataComponents();
    Engine::EngineContext context;
    Engine::Scene scene(context);
    Engine::ActiveContext active(context);
    Engine::SceneObject& object = scene.CreateObject("DataManager");
    // The object is inactive while the component is added, which leaves time to set the field: it
    // is passed to the web client on activation, not on assignment.
    object.SetActive(false);
    object.AddComponent<DataManager>()->allowInsecureLoopback = true;
    EXPECT_FALSE(Engine::WebClient::Of(context).Settings().allowInsecureLoopback);
    object.SetActive(true);
    EXPECT_TRUE(Engine::WebClient::Of(context).Settings().allowInsecureLoopback);
}

}  // namespace
