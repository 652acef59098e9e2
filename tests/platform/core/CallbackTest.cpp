/*
 * Checks the life cycle of Callback: empty, bound to a component method or a plain function,
 * replaced, and silenced once its target or owner is gone. Most checks invoke a callback and then
 * read the calls recorded by a Listener or a local vector. The tests on self-replacement matter
 * most when changing Invoke, as the running function may drop or replace the callback that holds
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using namespace Engine;

namespace {

// A component whose methods record what reached them.
class Listener : public Component {
public:
    static constexpr std::string_view TypeName = "CallbackListener";
    void Hit() { calls.push_back("hit"); }
    // Puts the label first, so Take(42, "runners") records "runners 42" and a mix-up of the
    // arguments would show.
    void Take(int count, const std::string& label) { calls.push_back(label + " " + std::to_string(count)); }
    std::vector<std::string> calls;
};

class Derived : public Listener {
public:
    static constexpr std::string_view TypeName = "CallbackDerived";
};

// A live scene with one listener component to bind to.
class CallbackTarget : public ::testing::Test {
protected:
    // Declared in order of need: the object is created in the scene, and the component on the
    // object. Both references dangle once the object is destroyed.
    Scene scene;
    SceneObject& object = scene.CreateObject("target");
    Listener& target = *object.AddComponent<Listener>();
};

}  // namespace

TEST(Callback, EmptyDoesNothingAndAssigningReplaces) {
    Callback<int> callback;
    EXPECT_TRUE(callback.Empty());
    EXPECT_FALSE(callback);
    callback.Invoke(1);

    std::vector<std::string> calls;
    callback = [&](int v) { calls.push_back("first " + std::to_string(v)); };
    callback.Invoke(7);
    callback = [&](int v) { calls.push_back("second " + std::to_string(v)); };
    callback.Invoke(-3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "second -3"})) << "the second assignment replaced the first";

    callback.Reset();
    callback.Invoke(9);
    EXPECT_TRUE(callback.Empty());
    callback = std::function<void(int)>();
    EXPECT_TRUE(callback.Empty()) << "an empty std::function gives an empty callback";
    // Still two: the calls made before the first assignment and after Reset left no trace.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(CallbackTarget, BoundMethodReceivesTheArguments) {
    auto callback = Callback<int, const std::string&>::Bind(target, &Listener::Take);
    callback.Invoke(42, "runners");
    Callback<> hit;
    hit.Set(target, &Listener::Hit);
    hit.Invoke();
    EXPECT_EQ(target.calls, (std::vector<std::string>{"runners 42", "hit"}));
}

TEST_F(CallbackTarget, BaseClassMethodBindsToADerivedTarget) {
    // The object now carries both a Listener and a Derived. The last check makes sure that the
    // call went to the bound component and not to its neighbour.
    Derived& derived = *object.AddComponent<Derived>();
    auto callback = Callback<>::Bind(derived, &Listener::Hit);
    callback.Invoke();
    EXPECT_EQ(derived.calls, (std::vector<std::string>{"hit"}));
    EXPECT_TRUE(target.calls.empty());
}

TEST_F(CallbackTarget, TargetDestroyedBeforeInvokeIsNotCalledNorLogged) {
    LogCapture log;
    Callback<int, const std::string&> callback;
    callback.Set(target, &Listener::Take);
    const Callback<int, const std::string&> copy = callback;
    // Immediate destruction frees the component: a call that reached it would be a use after free.
    scene.DestroyImmediate(object);
    EXPECT_FALSE(callback);
    EXPECT_FALSE(copy) << "copies share the target";
    // Two different questions: the bool conversion asks whether a call would reach anything, while
    // Empty asks whether something was ever set and not reset.
    EXPECT_FALSE(callback.Empty()) << "a dead target silences the callback without emptying it";
    callback.Invoke(1, "late");
    copy.Invoke(2, "late");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Callback, PlainFunctionStopsWhenItsOwnerDies) {
    auto owner = std::make_shared<Lifetime>();
    int calls = 0;
    Callback<float> callback([&](float) { ++calls; }, owner);
    Callback<float> other;
    other.Set([&](float) { calls += 10; }, owner);
    callback.Invoke(0.5f);
    other.Invoke(0.5f);
    // The shared pointer is still held here, so it is the cleared flag that stops the calls, not
    // the owner's memory being released.
    owner->alive = false;
    callback.Invoke(0.5f);
    other.Invoke(0.5f);
    // Each callback ran once while the owner lived, giving 1 + 10. A call let through afterwards
    // would make it 12 or 21.
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(callback);
}

TEST(Callback, ReassigningItselfWhileInvokedKeepsTheRunningFunctionAlive) {
    std::vector<std::string> calls;
    Callback<> callback;
    // The captured string lives on the heap: if the re-assignment destroyed the
    // running function, reading it afterwards would read freed memory.
    callback = [&, label = std::string(64, 'x')] {
        callback = [&] { calls.push_back("replacement"); };
        // Reads the captured label after the assignment, which works only if Invoke keeps the old
        // function alive until it returns.
        calls.push_back(label.substr(0, 3));
    };
    callback.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"xxx"})) << "the replacement does not run inside the same call";
    callback.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"xxx", "replacement"}));
}

TEST(Callback, ResettingOrDestroyingItselfWhileInvokedIsSafe) {
    std::vector<std::string> calls;
    Callback<int> resetting;
    resetting = [&, label = std::string(64, 'r')](int v) {
        resetting.Reset();
        calls.push_back(label.substr(0, 1) + std::to_string(v));
    };
    resetting.Invoke(3);
    // The callback emptied itself during the call with 3, so 4 leaves no entry.
    resetting.Invoke(4);

    auto held = std::make_unique<Callback<int>>();
    *held = [&, label = std::string(64, 'd')](int v) {
        // Goes further than Reset: the Callback object itself is destroyed while its own Invoke is
        // still running, so Invoke may not touch its members after the function returns.
        held.reset();
        calls.push_back(label.substr(0, 1) + std::to_string(v));
    };
    held->Invoke(5);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"r3", "d5"}));
}

TEST_F(CallbackTarget, CallbackTakingACallbackPassesItOn) {
    // The form of a load request: the callback to run once the work is done.
    Callback<Callback<>> request;
    Callback<> pending;
    // Stores the inner callback instead of running it, so the bound target must survive being
    // passed by value and moved before the later Invoke.
    request = [&](Callback<> done) { pending = std::move(done); };
    request.Invoke(Callback<>::Bind(target, &Listener::Hit));
    pending.Invoke();
    EXPECT_EQ(target.calls, (std::vector<std::string>{"hit"}));
}
