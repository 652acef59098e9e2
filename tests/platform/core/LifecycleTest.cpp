/*
 * Small test components append "Object.Callback" to a shared list, and the tests compare that list
 * with the sequence they expect. Awake and OnEnable run inside the call that creates or activates
 * an object, while Start waits for the next frame. In the frames traced here the Start calls come
 * first, then Update, then LateUpdate, and objects passed to Destroy go at the end. The fixture
 * supplies the scene, the frame stepping and the captured log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "tests/common/SceneFixture.h"

using namespace Engine;

namespace {

// Shared by the tests of this suite; the fixture's constructor empties it so that one test's
// records do not leak into the next.
std::vector<std::string> events;

class Recorder : public Component {
public:
    static constexpr std::string_view TypeName = "LifecycleRecorder";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The name is read at the time of the call, so the object must still have its name when
    // OnDestroy runs.
    void Note(const char* what) { events.push_back(Object().Name() + "." + what); }
};

// Deactivates its own object when a second copy wakes up, as singletons do.
class Single : public Component {
public:
    static constexpr std::string_view TypeName = "LifecycleSingle";
    static inline Single* instance = nullptr;
    void Awake() override {
        if (instance && instance != this) {
            // Switching the object off inside Awake has to suppress the OnEnable that would
            // otherwise follow, which is what the enables counter checks.
            Object().SetActive(false);
            return;
        }
        instance = this;
    }
    void OnEnable() override { ++enables; }
    void OnDestroy() override {
        // Only the holder clears the pointer. Without the comparison, destroying a rejected
        // duplicate would unset the instance that is still in use.
        if (instance == this) instance = nullptr;
    }
    int enables = 0;
};

struct Thrower : Component {
    // This text appears in the logged error, so the exception test depends on it.
    static constexpr std::string_view TypeName = "LifecycleThrower";
    void Update() override { throw std::runtime_error("boom"); }
};

// Refers to another object, so copies can be checked for remapping.
struct ContentTestLink : Component {
    static constexpr std::string_view TypeName = "LifecycleLink";
    Ref<SceneObject> target;
    static void Describe(FieldList<ContentTestLink>& f) { f.Field("target", &ContentTestLink::target); }
};

// Records like Recorder, but awakes before the other components of its object.
class EarlyRecorder : public Component {
public:
    static constexpr std::string_view TypeName = "LifecycleEarlyRecorder";
    // The test adds this component after a Recorder, so coming first can only be due to this flag
    // and not to the order of addition.
    static constexpr bool AwakesFirst = true;
    void Awake() override { events.push_back(Object().Name() + ".EarlyAwake"); }
    void OnEnable() override { events.push_back(Object().Name() + ".EarlyOnEnable"); }
};

class Lifecycle : public Testing::SceneFixture {
protected:
    Lifecycle() { events.clear(); }
};

}  // namespace

TEST_F(Lifecycle, CreationCallbacksRunInsideTheCreateCall) {
    Template prototype("Enemy");
    SceneObject& root = prototype.CreateObject("Enemy");
    root.AddComponent<Recorder>();
    prototype.CreateObject("Model", &root).AddComponent<Recorder>();
    EXPECT_TRUE(events.empty()) << "prototypes get no callbacks";

    // The copy wakes depth first: the root gets both Awake and OnEnable before its child gets
    // Awake. A child may therefore count on an awake and enabled parent.
    SceneObject& copy = scene.Instantiate(prototype, {1, 2, 3}, IdentityQuat());
    EXPECT_EQ(events, (std::vector<std::string>{"Enemy.Awake", "Enemy.OnEnable", "Model.Awake", "Model.OnEnable"}));
    EXPECT_EQ(copy.Name(), "Enemy");
    EXPECT_EQ(copy.GetTransform().Position(), Vec3(1, 2, 3));

    events.clear();
    Frame();
    // The frame goes phase by phase across objects, so both Start calls are done before the first
    // Update.
    EXPECT_EQ(events, (std::vector<std::string>{"Enemy.Start", "Model.Start", "Enemy.Update", "Model.Update",
                                                "Enemy.LateUpdate", "Model.LateUpdate"}));
}

namespace {

// Adds a Recorder to a new object from inside its own first-frame callback.
struct Spawner : Component {
    static constexpr std::string_view TypeName = "LifecycleSpawner";
    // Creates the object in the middle of the scene's own round of Start calls, when the list of
    // components to start is in use.
    void Start() override { Object().GetScene()->CreateObject("Late").AddComponent<Recorder>(); }
};

}  // namespace

TEST_F(Lifecycle, ComponentAddedInAnotherStartGetsStartBeforeItsFirstUpdate) {
    scene.CreateObject("Spawner").AddComponent<Spawner>();
    // Two frames leave open whether the new component starts in the current frame or the next;
    // only the order of its own callbacks is fixed.
    Frames(2);
    // Gives the first occurrence, so the comparisons below set the first Start against the first
    // Update and LateUpdate.
    const auto at = [&](const std::string& what) { return std::find(events.begin(), events.end(), what); };
    ASSERT_NE(at("Late.Start"), events.end());
    ASSERT_NE(at("Late.Update"), events.end());
    EXPECT_LT(at("Late.Start"), at("Late.Update"));
    EXPECT_LT(at("Late.Start"), at("Late.LateUpdate"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "Late.Start"), 1);
}

TEST_F(Lifecycle, InactiveObjectsWakeOnFirstActivation) {
    SceneObject& object = scene.CreateObject("Panel");
    object.SetActive(false);
    object.AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(events.empty());
    object.SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"Panel.Awake", "Panel.OnEnable"}));
    // Toggling before any frame repeats OnEnable but not Awake. Start is still pending and runs
    // once in the next frame, after both OnEnable calls.
    object.SetActive(false);
    object.SetActive(true);
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"Panel.Awake", "Panel.OnEnable", "Panel.OnDisable", "Panel.OnEnable",
                                                "Panel.Start", "Panel.Update", "Panel.LateUpdate"}));
}

TEST_F(Lifecycle, ActiveInHierarchyFollowsParents) {
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& child = scene.CreateObject("Child", &root.GetTransform());
    child.AddComponent<Recorder>();
    root.SetActive(false);
    // Switching off the parent leaves the child's own flag alone, so the child comes back by
    // itself when the parent does.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Searches skip objects that are inactive through a parent too, unless true is passed.
    EXPECT_TRUE(scene.FindObjectsOfType<Recorder>().empty());
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>(true).size(), 1u);
    EXPECT_EQ(scene.Find("Child"), nullptr);
    root.SetActive(true);
    EXPECT_EQ(scene.Find("Root/Child"), &child);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), child.GetComponent<Recorder>());
    // The search upwards begins at the object itself, so the child finds its own component.
    EXPECT_EQ(child.GetComponentInParent<Recorder>(), child.GetComponent<Recorder>());
    child.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Recorder>(true), nullptr);
}

TEST_F(Lifecycle, DestructionHappensAtTheEndOfTheFrame) {
    SceneObject& doomed = scene.CreateObject("Doomed");
    // The leaf gets its Recorder before its parent does, which is why its updates come first in
    // the expected list.
    scene.CreateObject("Leaf", &doomed.GetTransform()).AddComponent<Recorder>();
    doomed.AddComponent<Recorder>();
    Frame();
    Ref<SceneObject> ref(&doomed);
    const std::size_t before = scene.ObjectCount();
    events.clear();

    scene.Destroy(doomed);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_TRUE(doomed.IsDestroying());
    Frame();
    EXPECT_FALSE(ref);
    // Two fewer: the destroyed object and its child, which goes with it though only the parent was
    // passed to Destroy.
    EXPECT_EQ(scene.ObjectCount(), before - 2);
    // Both still got their per-frame callbacks in that frame; children are destroyed first.
    EXPECT_EQ(events, (std::vector<std::string>{"Leaf.Update", "Doomed.Update", "Leaf.LateUpdate", "Doomed.LateUpdate",
                                                "Doomed.OnDisable", "Leaf.OnDisable", "Leaf.OnDestroy", "Doomed.OnDestroy"}));
}

TEST_F(Lifecycle, SecondSingletonDeactivatesItsOwnObject) {
    SceneObject& first = scene.CreateObject("First");
    Single* a = first.AddComponent<Single>();
    SceneObject& second = scene.CreateObject("Second");
    Single* b = second.AddComponent<Single>();
    EXPECT_EQ(Single::instance, a);
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(b->enables, 0);
    // DestroyImmediate runs OnDestroy before it returns, so the pointer is clear without a frame
    // in between.
    scene.DestroyImmediate(first);
    EXPECT_EQ(Single::instance, nullptr);
}

TEST_F(Lifecycle, SceneLoadReplacesAllButKeptObjects) {
    SceneObject& kept = scene.CreateObject("Manager");
    scene.KeepAcrossLoads(kept);
    scene.CreateObject("Old");
    auto next = std::make_shared<Template>("Next");
    next->CreateObject("A").AddComponent<Recorder>();
    next->CreateObject("B");
    scene.LoadScene(next);
    std::vector<std::string> names;
    for (SceneObject* root : scene.Roots()) names.push_back(root->Name());
    // "Old" is gone, the kept root stays in front, and the loaded roots follow in the order the
    // template created them.
    EXPECT_EQ(names, (std::vector<std::string>{"Manager", "A", "B"}));

    scene.UnloadScene();
    // Unloading removes A and B but spares the kept object. B has no Recorder, so the last event
    // comes from A.
    EXPECT_EQ(scene.ObjectCount(), 1u);
    EXPECT_EQ(events.back(), "A.OnDestroy");
}

TEST_F(Lifecycle, CallbackExceptionsAreLoggedAndTheFrameGoesOn) {
    scene.CreateObject("Bad").AddComponent<Thrower>();
    scene.CreateObject("Good").AddComponent<Recorder>();
    Frame();
    EXPECT_EQ(log.Count(LogLevel::Error, "LifecycleThrower.Update on 'Bad' threw: boom"), 1);
    // The throwing object was created first, so this finds that the frame carried on past the
    // exception to the next object.
    EXPECT_NE(std::find(events.begin(), events.end(), "Good.Update"), events.end());
}

TEST_F(Lifecycle, SceneLoadKeepsReferencesBetweenRootsInsideTheLoadedScene) {
    auto next = std::make_shared<Template>("Next");
    SceneObject& a = next->CreateObject("A");
    SceneObject& b = next->CreateObject("B");
    ContentTestLink* link = a.AddComponent<ContentTestLink>();
    // The reference points at the template's own B, in a different root. Loading must redirect it
    // to the new B, which works only if the roots are remapped together and not one at a time.
    link->target = &b;
    scene.LoadScene(next);
    SceneObject* loadedA = scene.Find("A");
    SceneObject* loadedB = scene.Find("B");
    ASSERT_TRUE(loadedA && loadedB);
    EXPECT_EQ(loadedA->GetComponent<ContentTestLink>()->target.Get(), loadedB);
}

TEST_F(Lifecycle, AComponentThatAwakesFirstGoesBeforeTheOthersOfItsObjectOnly) {
    Template prototype("Panel");
    SceneObject& root = prototype.CreateObject("Panel");
    root.AddComponent<Recorder>();
    root.AddComponent<EarlyRecorder>();
    SceneObject& child = prototype.CreateObject("Label", &root);
    child.AddComponent<Recorder>();
    child.AddComponent<EarlyRecorder>();

    SceneObject& copy = scene.Instantiate(prototype, {0, 0, 0}, IdentityQuat());
    // The early component moves ahead only within its own object: the Label's early callbacks
    // still wait for all of the Panel's. Awake and OnEnable also stay paired for each component.
    const std::vector<std::string> created{"Panel.EarlyAwake", "Panel.EarlyOnEnable", "Panel.Awake", "Panel.OnEnable",
                                           "Label.EarlyAwake", "Label.EarlyOnEnable", "Label.Awake", "Label.OnEnable"};
    EXPECT_EQ(events, created);

    events.clear();
    copy.SetActive(false);
    copy.SetActive(true);
    // Awake is missing because it ran once at creation. EarlyRecorder does not override OnDisable,
    // so only the two Recorders report it, while the early order holds again for OnEnable.
    const std::vector<std::string> reactivated{"Panel.OnDisable", "Label.OnDisable", "Panel.EarlyOnEnable", "Panel.OnEnable",
                                               "Label.EarlyOnEnable", "Label.OnEnable"};
    EXPECT_EQ(events, reactivated);
}
