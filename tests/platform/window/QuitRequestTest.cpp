/*
 * Checks that a quit request is agreed to without a handler, refused when the handler returns
 * false, and agreed to again once it is cleared.
 */
#include <gtest/gtest.h>

#include "platform/window/QuitRequest.h"

namespace {

using namespace Engine;

TEST(QuitRequest, AgreesUnlessTheHandlerSaysNo) {
    EXPECT_TRUE(QuitRequest::Ask());
    int asked = 0;
    QuitRequest::SetHandler([&] {
        ++asked;
        return false;
    });
    EXPECT_FALSE(QuitRequest::Ask());
    EXPECT_EQ(asked, 1);
    // The handler refers to a local, so it must be removed before the test returns.
    QuitRequest::SetHandler(nullptr);
    EXPECT_TRUE(QuitRequest::Ask());
}

}  // namespace
