/*
 * A context is exercised here in two roles: as a registry that finds services by their type, and
 * as the target of the static Time calls while it is active. Emplace gives the context ownership
 * of a service, whereas Provide and ProvidedService list an object that lives elsewhere.
 * ActiveContext makes a context active for a scope and puts the previous one back at its end. The
 * active context is shared state, so tests that expect none depend on earlier scopes having
 * closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

using namespace Engine;

namespace {

// Lives outside the context so that destructors can still write to it; the test clears it first
// and reads it once the context is gone.
std::vector<std::string> teardown;

// Records its destruction and what of its context it could still see then.
template <int N>
struct Service {
    explicit Service(EngineContext& context) : context(context) {}
    ~Service() {
        // A bare "service1" proves two things: service 1 could no longer be found when its
        // destructor ran, and service 0 still could. Either failure adds a suffix, which breaks
        // the comparison in the test.
        teardown.push_back("service" + std::to_string(N) + (context.Find<Service<N>>() ? " still listed" : "") +
                           (N > 0 && !context.Find<Service<N - 1>>() ? " after its elder" : ""));
    }
    // Read while the context itself is being destroyed, so Find has to keep working during
    // teardown.
    EngineContext& context;
};

TEST(EngineContext, TearsDownOwnedServicesNewestFirstEachWithdrawnBeforeItGoes) {
    teardown.clear();
    {
        EngineContext context;
        context.Emplace<Service<0>>(context);
        context.Emplace<Service<1>>(context);
        context.Emplace<Service<2>>(context);
    }
    EXPECT_EQ(teardown, (std::vector<std::string>{"service2", "service1", "service0"}));
}

TEST(EngineContext, WithdrawingAServiceNoLongerProvidedKeepsItsSuccessor) {
    EngineContext context;
    int first = 1, second = 2;
    context.Provide(&first);
    context.Provide(&second);
    // Both pointers were provided under the type int, and the second replaced the first. Withdraw
    // must compare addresses, since clearing by type alone would remove the successor.
    context.Withdraw(&first);
    EXPECT_EQ(context.Find<int>(), &second);
    context.Withdraw(&second);
    EXPECT_EQ(context.Find<int>(), nullptr);
    EXPECT_EQ(context.Find<double>(), nullptr) << "a type never provided";
}

TEST(EngineContext, AProvidedServiceIsWithdrawnWhenItsScopeEnds) {
    EngineContext context;
    float value = 3.5f;
    {
        ProvidedService<float> provided(context, value);
        EXPECT_EQ(context.Find<float>(), &value);
    }
    EXPECT_EQ(context.Find<float>(), nullptr);
}

TEST(EngineContext, ActivationNestsAndRestoresThePreviousContext) {
    EngineContext outer, inner;
    EXPECT_EQ(EngineContext::Active(), nullptr);
    {
        ActiveContext a(outer);
        {
            ActiveContext b(inner);
            EXPECT_EQ(EngineContext::Active(), &inner);
            {
                // The same context is entered again while it is already active further out. Each
                // scope has to remember its own predecessor, so this one returns to inner and not
                // to nothing.
                ActiveContext again(outer);
                EXPECT_EQ(EngineContext::Active(), &outer);
            }
            EXPECT_EQ(EngineContext::Active(), &inner);
        }
        EXPECT_EQ(EngineContext::Active(), &outer);
    }
    EXPECT_EQ(EngineContext::Active(), nullptr);
}

TEST(EngineContext, CreatingAScenesContextDoesNotMakeItActive) {
    EngineContext context;
    Scene scene(context);
    // Constructing the scene is enough to list it in its context; no Provide call is needed.
    EXPECT_EQ(context.Find<Scene>(), &scene);
    EXPECT_EQ(EngineContext::Active(), nullptr) << "no last-created context is active";
    EXPECT_EQ(Scene::Current(), nullptr);
}

TEST(EngineContext, TimeFollowsTheActiveContextsScene) {
    EngineContext first, second;
    Scene a(first), b(second);
    a.Time().deltaTime = 0.25f;
    b.Time().deltaTime = 0.5f;
    a.Time().timeScale = 0.75f;
    {
        ActiveContext active(first);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
        Time::SetTimeScale(0.125f);
        // Both guards now live until the closing brace. The 0.125 set above went to the first
        // scene, and reads now come from the second, whose scale is still the default 1.
        ActiveContext nested(second);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f);
        EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    }
    EXPECT_FLOAT_EQ(a.Time().timeScale, 0.125f);
    EXPECT_FLOAT_EQ(b.Time().timeScale, 1.0f);
}

TEST(EngineContext, TimeOutsideAnyContextIsNeutralChangesNothingAndLogsAtMostOnce) {
    EngineContext context;
    Scene scene(context);
    scene.Time().deltaTime = 0.25f;
    LogCapture log;
    // The scene holds 0.25, so reading 0 shows that the call did not fall back on a scene that
    // merely exists.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    Time::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(scene.Time().timeScale, 1.0f);
    // Only an upper bound holds: if an earlier test in the same process already made such a call,
    // no line appears here.
    EXPECT_LE(log.Lines().size(), 1u) << "one line for the first such call, none after";
}

}  // namespace
