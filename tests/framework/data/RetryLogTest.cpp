/*
 * Feeds RetryLog a run of identical failures and checks which of them Failed reports as written,
 * and what the captured log lines say.
 */
#include "framework/data/RetryLog.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace {

TEST(RetryLog, WritesTheFirstFailureAndThenEverySixtieth) {
    Engine::LogCapture log;
    Quorvel::Standard::RetryLog retries("LoadWebTextRoutine", "https://www.quorvel.com/list\n.txt");
    std::vector<int> written;
    // 121 is the smallest count that reaches a third line: 1, 1 + 60 and 1 + 120.
    for (int i = 1; i <= 121; ++i) {
        if (retries.Failed("HTTP status 404")) written.push_back(i);
    }
    EXPECT_EQ(written, (std::vector<int>{1, 61, 121}));
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_NE(log.Lines()[0].message.find("HTTP status 404 (failure 1;"), std::string::npos) << log.Lines()[0].message;
    EXPECT_NE(log.Lines()[1].message.find("(failure 61)"), std::string::npos);
    // The address is printed with its control characters escaped.
    EXPECT_EQ(log.Lines()[0].message.find('\n'), std::string::npos);
}

}  // namespace
