/*
 * Checks a pool that lends out copies of a template and takes them back for reuse. Groups are
 * keyed by name: Pull looks for the template's name and Push for the object's name, and a copy is
 * named after its template, which is how it finds its way back. Each group has a holder object
 * under the manager and a queue of waiting copies. The pool belongs to the manager in the scene,
 * so the static calls need one to be alive.
 */
#include "framework/services/ObjectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Template.h"
#include "tests/common/SceneFixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Quorvel::Standard::InstanceSet;
using Quorvel::Standard::ObjectManager;

/// Counts its Awake calls, so a test sees whether a copy was made or reused.
class Made final : public Engine::Component {
public:
    // The name under which the component type is known to the engine.
    static constexpr std::string_view TypeName = "TestPoolMade";
    void Awake() override { ++awakes; }
    // Shared by all tests in the process, so the fixture sets it back to 0 before each one.
    static inline int awakes = 0;
};

/// A scene with a pool manager and a bullet template (a root with a child).
class Pool : public Testing::SceneFixture {
protected:
    Pool() {
        Made::awakes = 0;
        // The root's name differs from the template's, which shows that copies and groups take the
        // template's name. The template's own component is not counted in awakes, only those of
        // its copies.
        SceneObject& root = bullet.CreateObject("BulletRoot");
        root.AddComponent<Made>();
        bullet.CreateObject("Trail", &root);
        manager = scene.CreateObject("Pool").AddComponent<ObjectManager>();
    }

    // The lookup throws if there is no group of that name, so call it only after a Pull, Push or
    // NewTemplate has made one.
    const InstanceSet& Group(const std::string& name) { return manager->ObjectPool().at(name); }
    SceneObject& Holder(const std::string& name) { return *Group(name).Parent.Get(); }

    Engine::Template bullet{"Bullet"};
    ObjectManager* manager = nullptr;
};

TEST_F(Pool, FirstPullMakesAHolderWithTwoCopiesAndHandsOutOneDeactivated) {
    SceneObject* copy = ObjectManager::Pull(bullet);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Bullet");
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetTransform().ChildCount(), 1) << "the template's child is copied";
    // Both reserve copies are made at once, although only one is handed out; the other stays in
    // the queue.
    EXPECT_EQ(Made::awakes, 2);

    SceneObject& holder = Holder("Bullet");
    EXPECT_EQ(holder.Name(), "Bullet");
    EXPECT_EQ(holder.GetTransform().Parent(), &manager->GetTransform());
    EXPECT_EQ(copy->GetTransform().Parent(), &holder.GetTransform()) << "a reused copy stays under its holder";
    ASSERT_EQ(Group("Bullet").Instaces.size(), 1u);
    EXPECT_NE(Group("Bullet").Instaces.front().Get(), copy);
}

TEST_F(Pool, AnEmptyGroupMakesANewCopyAtTheTopOfTheScene) {
    // A reserve of 0 makes the group without copies, so the Pull below has to create one. Such a
    // copy has no parent until it is pushed.
    ObjectManager::NewTemplate(bullet, 0);
    SceneObject* copy = ObjectManager::Pull(bullet);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
    EXPECT_EQ(copy->Name(), "Bullet");
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(Made::awakes, 1);
}

TEST_F(Pool, CopiesComeBackOutInTheOrderTheyWerePushedAndAreReused) {
    ObjectManager::NewTemplate(bullet, 0);
    std::vector<SceneObject*> out;
    for (int i = 0; i < 3; ++i) {
        out.push_back(ObjectManager::Pull(bullet));
        // Copies are handed out inactive. They are switched on here so that the check below can
        // see Push switch them off.
        out.back()->SetActive(true);
    }
    // The order 2, 0, 1 differs from the order of creation, so only a first-in, first-out queue
    // gives the results below.
    ObjectManager::Push(*out[2]);
    ObjectManager::Push(*out[0]);
    ObjectManager::Push(*out[1]);
    for (SceneObject* parked : out) {
        EXPECT_FALSE(parked->ActiveSelf());
        EXPECT_EQ(parked->GetTransform().Parent(), &Holder("Bullet").GetTransform());
    }
    EXPECT_EQ(ObjectManager::Pull(bullet), out[2]);
    EXPECT_EQ(ObjectManager::Pull(bullet), out[0]);
    EXPECT_EQ(ObjectManager::Pull(bullet), out[1]);
    EXPECT_EQ(Made::awakes, 3) << "no copy made beyond the first three";
}

// An object that never came from a template can be pushed too; with no template there is nothing
// to make a reserve from.
TEST_F(Pool, PushOfAnUnknownNameMakesAGroupWithNoReserve) {
    SceneObject& crate = scene.CreateObject("Crate");
    ObjectManager::Push(crate);
    ASSERT_EQ(Group("Crate").Instaces.size(), 1u);
    EXPECT_EQ(Group("Crate").Instaces.front().Get(), &crate);
    EXPECT_EQ(Holder("Crate").GetTransform().ChildCount(), 1) << "the object itself, no reserve copies";
    EXPECT_FALSE(crate.ActiveSelf());
}

TEST_F(Pool, ACopyPushedTwiceIsFiledOnceAndNeverHandedOutTwice) {
    SceneObject* copy = ObjectManager::Pull(bullet);
    ObjectManager::Push(*copy);
    ObjectManager::Push(*copy);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "already waiting"), 1);
    // One copy was left from the reserve of two, and the returned one makes two. Filing it twice
    // would make three and lend one object to two users.
    EXPECT_EQ(Group("Bullet").Instaces.size(), 2u);
    SceneObject* first = ObjectManager::Pull(bullet);
    SceneObject* second = ObjectManager::Pull(bullet);
    EXPECT_NE(first, second);
}

TEST_F(Pool, ReservePushWaitsScaledTimeUnlessAskedForRealTime) {
    SceneObject* scaled = ObjectManager::Pull(bullet);
    SceneObject* real = ObjectManager::Pull(bullet);
    scaled->SetActive(true);
    real->SetActive(true);
    scene.Time().timeScale = 0.0f;
    ObjectManager::ReservePush(*scaled, 2.0f);
    ObjectManager::ReservePush(*real, 2.0f, true);
    // Sixty frames make one second. After 121 frames the two real seconds are over, while scaled
    // time has not moved at all; it needs its own 121 frames once timeScale is 1 again.
    Frames(60);
    EXPECT_TRUE(scaled->ActiveSelf());
    EXPECT_TRUE(real->ActiveSelf()) << "one real second in";
    Frames(61);
    EXPECT_TRUE(scaled->ActiveSelf()) << "paused: nothing parked";
    EXPECT_FALSE(real->ActiveSelf()) << "parked two real seconds later";
    scene.Time().timeScale = 1.0f;
    Frames(121);
    EXPECT_FALSE(scaled->ActiveSelf());
    EXPECT_EQ(Group("Bullet").Instaces.size(), 2u);
}

TEST_F(Pool, ADelayedPushSkipsAnObjectDestroyedMeanwhileAndOneAlreadyPushed) {
    SceneObject* doomed = ObjectManager::Pull(bullet);
    SceneObject* early = ObjectManager::Pull(bullet);
    ObjectManager::ReservePush(*doomed, 0.5f);
    ObjectManager::ReservePush(*early, 0.5f);
    ObjectManager::Push(*early);
    scene.Destroy(*doomed);
    // Forty frames are about 0.67 seconds, past both delays of 0.5.
    Frames(40);
    ASSERT_EQ(Group("Bullet").Instaces.size(), 1u);
    EXPECT_EQ(Group("Bullet").Instaces.front().Get(), early);
    // The first call returns the waiting copy and the second must make a new one; had the copy
    // been filed twice, both would return it.
    EXPECT_NE(ObjectManager::Pull(bullet), ObjectManager::Pull(bullet));
}

TEST_F(Pool, PushListParksEveryEntryAndEmptiesTheList) {
    std::vector<Ref<SceneObject>> list;
    for (int i = 0; i < 3; ++i) list.emplace_back(ObjectManager::Pull(bullet));
    SceneObject* gone = ObjectManager::Pull(bullet);
    list.emplace_back(gone);
    // Leaves an entry in the list whose object is gone; PushList must pass over it and still park
    // the other three in list order.
    scene.DestroyImmediate(*gone);
    // Copied beforehand, because PushList empties the list.
    const std::vector<Ref<SceneObject>> pushed(list.begin(), list.begin() + 3);
    ObjectManager::PushList(list);
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(Group("Bullet").Instaces.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Group("Bullet").Instaces[i], pushed[i]);
}

TEST_F(Pool, TheGroupsGoWithTheManagerAndANewManagerStartsEmpty) {
    ObjectManager::Pull(bullet);
    scene.DestroyImmediate(manager->Object());
    EXPECT_EQ(ObjectManager::Instance(), nullptr);
    EXPECT_EQ(ObjectManager::Pull(bullet), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "ObjectManager::Pull ignored"), 1);

    // The old pointer is dead since DestroyImmediate and must be replaced before it is used again.
    manager = scene.CreateObject("Pool2").AddComponent<ObjectManager>();
    EXPECT_TRUE(manager->ObjectPool().empty());
    SceneObject* copy = ObjectManager::Pull(bullet);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Parent()->Parent(), &manager->GetTransform());
}

TEST_F(Pool, ObjectsThatCannotBeParkedAreRefused) {
    SceneObject& owner = scene.CreateObject("Owner");
    // The pool now lies below the owner, so parking the owner under a holder would make it a
    // descendant of itself.
    manager->GetTransform().SetParent(&owner.GetTransform());
    ObjectManager::Push(owner);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "holds the pool"), 1);
    SceneObject& leaving = scene.CreateObject("Leaving");
    scene.Destroy(leaving);
    ObjectManager::Push(leaving);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "being destroyed"), 1);
    // Both refusals come before a group is made, so no empty group is left behind.
    EXPECT_TRUE(manager->ObjectPool().empty());
}

}  // namespace
