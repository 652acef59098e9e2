/*
 * Checks that each engine context holds at most one instance of a type, both for components and
 * for plain objects. A singleton component takes its context's slot when it is added; a second one
 * in the same context has its object deactivated, and destroying the holder empties the slot.
 * Lookups that are given no context use the active one, so tests relying on them first create an
 * ActiveContext, while the others pass the context explicitly.
 */
#include <gtest/gtest.h>

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/ServiceSlot.h"
#include "platform/core/SingletonComponent.h"

using namespace Engine;

namespace {

// A stand-in for a framework manager.
class Manager : public SingletonComponent<Manager> {
public:
    static constexpr std::string_view TypeName = "TestManager";
    void OnEnable() override { ++enables; }
    // Counts how often OnEnable ran, so a test can tell a copy that was never enabled from one
    // enabled and then switched off.
    int enables = 0;
};

// A second manager type that never gets an instance, for the calls made without one.
class AbsentManager : public SingletonComponent<AbsentManager> {
public:
    static constexpr std::string_view TypeName = "TestAbsentManager";
    int calls = 0;
};

// A plain struct, showing that a slot can hold a type that is not a component.
struct Counter {
    int calls = 0;
};

class SingletonComponentTest : public ::testing::Test {
protected:
    Manager& AddManager(Scene& into, const char* name) { return *into.CreateObject(name).AddComponent<Manager>(); }

    LogCapture log;
    EngineContext context;
    // Members are built in order and destroyed in reverse, so the log is capturing before the
    // scene exists and the context outlives the scene that uses it.
    Scene scene{context};
};

TEST_F(SingletonComponentTest, TheFirstIsTheInstanceAndASecondCopyDeactivatesItsOwnObject) {
    Manager& first = AddManager(scene, "First");
    Manager& second = AddManager(scene, "Second");
    ActiveContext active(context);
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_TRUE(first.Object().ActiveInHierarchy());
    EXPECT_FALSE(second.Object().ActiveInHierarchy());
    EXPECT_EQ(second.enables, 0) << "the copy never became enabled";
    EXPECT_EQ(log.Count(LogLevel::Warning, "'First' is already the instance"), 1);
}

TEST_F(SingletonComponentTest, TheInstanceIsClearedWhenItsOwnerDiesAndACopyLeftBehindDoesNotClearIt) {
    Manager& first = AddManager(scene, "First");
    Manager& second = AddManager(scene, "Second");
    // Immediate destruction lets the slot be checked on the next line without stepping a frame.
    scene.DestroyImmediate(second.Object());
    EXPECT_EQ(ServiceSlot<Manager>::Get(context), &first) << "a copy that never held the slot leaves it alone";
    scene.DestroyImmediate(first.Object());
    EXPECT_FALSE(ServiceSlot<Manager>::HasValue(context));
    Manager& third = AddManager(scene, "Third");
    EXPECT_EQ(ServiceSlot<Manager>::Get(context), &third) << "a new one takes the emptied slot";
}

TEST_F(SingletonComponentTest, EachContextHasItsOwnInstanceAndInstanceFollowsTheActiveOne) {
    EngineContext otherContext;
    Scene other(otherContext);
    Manager& here = AddManager(scene, "Here");
    Manager& there = AddManager(other, "There");
    EXPECT_TRUE(there.Object().ActiveInHierarchy()) << "a manager in another context is no copy";
    EXPECT_EQ(Manager::Instance(), nullptr) << "no context is active";
    ActiveContext a(context);
    EXPECT_EQ(Manager::Instance(), &here);
    // Both guards are in scope now, and the later one decides which context is active.
    ActiveContext b(otherContext);
    EXPECT_EQ(Manager::Instance(), &there);
}

TEST_F(SingletonComponentTest, ACallWithNoInstanceDoesNothingAndLogsOnceUntilAnInstanceHasComeAndGone) {
    ActiveContext active(context);
    int calls = 0;
    for (int i = 0; i < 3; ++i) ServiceSlot<AbsentManager>::Call("Test call", [&](AbsentManager&) { ++calls; });
    EXPECT_EQ(calls, 0);
    // Three calls without an instance leave a single warning.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Test call ignored"), 1);

    AbsentManager& present = *scene.CreateObject("Present").AddComponent<AbsentManager>();
    ServiceSlot<AbsentManager>::Call("Test call", [&](AbsentManager& m) { ++m.calls; });
    EXPECT_EQ(present.calls, 1);
    // Removing the instance makes the warning due again, so the two calls that follow add one more
    // line and bring the total to two.
    scene.DestroyImmediate(present.Object());
    ServiceSlot<AbsentManager>::Call("Test call", [&](AbsentManager&) { ++calls; });
    ServiceSlot<AbsentManager>::Call("Test call", [&](AbsentManager&) { ++calls; });
    // The calls made without an instance are the ones that would raise this local counter, so zero
    // shows that their function never ran.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Test call ignored"), 2) << "logged again once after the instance went";
}

TEST(ServiceSlot, SetRefusesASecondHolderAndResetByAnotherLeavesTheHolder) {
    EngineContext context;
    Counter first, second;
    EXPECT_TRUE(ServiceSlot<Counter>::Set(context, first));
    EXPECT_TRUE(ServiceSlot<Counter>::Set(context, first)) << "setting the holder again is harmless";
    EXPECT_FALSE(ServiceSlot<Counter>::Set(context, second));
    EXPECT_EQ(ServiceSlot<Counter>::Get(context), &first);
    // Reset names the object that gives up the slot, so passing one that does not hold it changes
    // nothing.
    ServiceSlot<Counter>::Reset(context, second);
    EXPECT_EQ(ServiceSlot<Counter>::Get(context), &first);
    ServiceSlot<Counter>::Reset(context, first);
    EXPECT_FALSE(ServiceSlot<Counter>::HasValue(context));
    EXPECT_EQ(ServiceSlot<Counter>::Get(), nullptr) << "no active context";
}

}  // namespace
