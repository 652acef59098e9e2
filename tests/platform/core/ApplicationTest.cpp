/*
 * Checks who decides on a quit request. A handler is stored in whichever context is active when it
 * is set, and RequestQuit later consults the handler of the context it is given, which need not be
 * active then. Only a granted request raises QuitRequested.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"

namespace {

using namespace Engine;

TEST(Application, AQuitRequestIsGrantedUnlessTheContextsHandlerSaysNo) {
    EngineContext context;
    EXPECT_TRUE(Application::RequestQuit(context)) << "no handler: yes";
    EXPECT_TRUE(Application::QuitRequested(context));

    EngineContext refusing;
    int asked = 0;
    {
        ActiveContext active(refusing);
        Application::SetQuitRequestHandler([&] {
            ++asked;
            return false;
        });
    }
    // The context is no longer active here, yet its stored handler is still asked.
    EXPECT_FALSE(Application::RequestQuit(refusing));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(Application::QuitRequested(refusing)) << "a refused request leaves the runner running";

    {
        ActiveContext active(refusing);
        Application::SetQuitRequestHandler(nullptr);
    }
    EXPECT_TRUE(Application::RequestQuit(refusing)) << "an empty handler restores the default";
}

TEST(Application, EachContextHasItsOwnHandlerAndNoneCanBeSetOutsideAContext) {
    EngineContext first;
    EngineContext second;
    {
        ActiveContext active(first);
        Application::SetQuitRequestHandler([] { return false; });
    }
    EXPECT_FALSE(Application::RequestQuit(first));
    EXPECT_TRUE(Application::RequestQuit(second));

    LogCapture log;
    // With no context active there is nowhere to keep the handler, so the call logs an error
    // instead.
    Application::SetQuitRequestHandler([] { return false; });
    EXPECT_EQ(log.Count(LogLevel::Error, "outside any engine context"), 1);
}

}  // namespace
