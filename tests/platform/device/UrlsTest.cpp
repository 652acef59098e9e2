/*
 * Checks that Urls::Open hands an address to the opener of the active context and returns whether
 * it was opened. RecordingUrlOpener takes the place of the system's opener and keeps the admitted
 * addresses in order. The tests vary which context is active and whether it has an opener of its
 * own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/device/RecordingUrlOpener.h"
#include "platform/device/UrlOpener.h"
#include "platform/device/Urls.h"

using namespace Engine;

namespace {

TEST(Urls, OpensWithTheActiveContextsOpenerWhichRecordsOnlyAdmittedAddresses) {
    EngineContext context;
    RecordingUrlOpener recorder;
    // Declared after the context and the recorder, so it is destroyed before both of them.
    ProvidedService<UrlOpener> provided(context, recorder);
    ActiveContext active(context);
    LogCapture log;

    EXPECT_TRUE(Urls::Open("https://example.com/developer?id=Quorvel+Games"));
    EXPECT_FALSE(Urls::Open("javascript:alert(1)"));
    EXPECT_TRUE(Urls::Open("mailto:support@example.com"));

    EXPECT_EQ(recorder.Opened(),
              (std::vector<std::string>{"https://example.com/developer?id=Quorvel+Games", "mailto:support@example.com"}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "javascript:alert(1)"), 1);
}

TEST(Urls, EachContextUsesItsOwnOpener) {
    EngineContext first, second;
    RecordingUrlOpener firstRecorder, secondRecorder;
    ProvidedService<UrlOpener> providedFirst(first, firstRecorder);
    ProvidedService<UrlOpener> providedSecond(second, secondRecorder);
    {
        // Both contexts exist and have openers here, yet just the active one may receive the
        // address.
        ActiveContext active(second);
        EXPECT_TRUE(Urls::Open("https://second.example"));
    }
    EXPECT_TRUE(firstRecorder.Opened().empty());
    EXPECT_EQ(secondRecorder.Opened(), std::vector<std::string>{"https://second.example"});
}

TEST(Urls, WithNoActiveContextNothingIsOpenedAndTheAddressIsLogged) {
    // This context has an opener but is not made active, which shows that its mere existence is
    // not enough.
    EngineContext context;
    RecordingUrlOpener recorder;
    ProvidedService<UrlOpener> provided(context, recorder);
    LogCapture log;

    EXPECT_FALSE(Urls::Open("https://example.com/\tpage"));

    EXPECT_TRUE(recorder.Opened().empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "'https://example.com/\\x09page': no engine context is active"), 1);
}

TEST(Urls, WithoutAnOpenerOfItsOwnTheContextRefusesByTheSameRule) {
    EngineContext context;
    ActiveContext active(context);
    LogCapture log;

    // The address is one the rule refuses, so the test starts no program on the machine although
    // no recorder is in place.
    EXPECT_FALSE(Urls::Open("file:///etc/passwd"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Refused to open the address 'file:///etc/passwd'"), 1);
}

}  // namespace
