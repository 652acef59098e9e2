/*
 * Checks what an object holds after it is made or copied. New components start with their
 * described defaults, and a copy takes over the values and the active and enabled states of its
 * original. References need more care: one that points inside the copied tree must lead to the
 * matching object or component of the copy, while one that points outside keeps its target.
 */
#include <gtest/gtest.h>

#include "tests/common/SceneFixture.h"
#include "tests/platform/content/ContentTestComponents.h"

using namespace Engine;
using namespace ContentTest;

namespace {

class Copies : public Testing::SceneFixture {};

}  // namespace

TEST_F(Copies, DefaultsComeFromTheDescription) {
    Spawner* s = scene.CreateObject("s").AddComponent<Spawner>();
    EXPECT_EQ(s->enemyCount, 5);
    EXPECT_FLOAT_EQ(s->speed, 2.5f);
    EXPECT_EQ(s->label, "spawner");
    EXPECT_EQ(s->offset, Vec3(0, 1, 0));
    EXPECT_FALSE(s->loop);
    FastSpawner* f = scene.CreateObject("f").AddComponent<FastSpawner>();
    EXPECT_EQ(f->enemyCount, 5);
    EXPECT_FLOAT_EQ(f->boost, 2.0f);
}

TEST_F(Copies, ReferencesInsideTheTreePointIntoTheCopy) {
    SceneObject& outside = scene.CreateObject("Outside");
    SceneObject& root = scene.CreateObject("Stage");
    SceneObject& anchor = scene.CreateObject("Anchor", &root.GetTransform());
    Spawner* spawner = root.AddComponent<Spawner>();
    spawner->anchor = &anchor;
    // Not the default of 5, so that a copied value can be told from a fresh one.
    spawner->enemyCount = 9;
    spawner->waves = {{3, 1.0f}, {4, 2.0f}};
    Follower* inner = anchor.AddComponent<Follower>();
    // Parent and child refer to each other, so whichever is copied first has a reference to
    // something whose copy comes later.
    inner->spawner = spawner;
    inner->target = &outside;

    SceneObject& copy = scene.Instantiate(root);
    EXPECT_EQ(copy.Name(), "Stage") << "no suffix on copies";
    Spawner* copiedSpawner = copy.GetComponent<Spawner>();
    ASSERT_NE(copiedSpawner, spawner);
    // The copied child is found by its position in the tree, independently of the reference under
    // test.
    SceneObject* copiedAnchor = &copy.GetTransform().GetChild(0)->Object();
    EXPECT_EQ(copiedSpawner->anchor.Get(), copiedAnchor);
    EXPECT_EQ(copiedSpawner->enemyCount, 9);
    ASSERT_EQ(copiedSpawner->waves.size(), 2u);
    EXPECT_EQ(copiedSpawner->waves[1].count, 4);
    Follower* copiedFollower = copiedAnchor->GetComponent<Follower>();
    EXPECT_EQ(copiedFollower->spawner.Get(), copiedSpawner);
    EXPECT_EQ(copiedFollower->target.Get(), &outside) << "references outside the tree are kept";

    scene.Destroy(outside);
    // A frame has to pass after Destroy before the reference is read.
    Frame();
    EXPECT_FALSE(copiedFollower->target) << "a reference to a destroyed object reads as empty";
}

TEST_F(Copies, InactiveChildrenAndDisabledComponentsStayThatWay) {
    Template prototype("Thing");
    SceneObject& root = prototype.CreateObject("Thing");
    SceneObject& hidden = prototype.CreateObject("Hidden", &root);
    hidden.SetActive(false);
    // Both switches are set against their usual state, so a copy that merely built new objects
    // would fail here.
    root.AddComponent<Spawner>()->SetEnabled(false);
    SceneObject& copy = scene.Instantiate(prototype, Vec3(0), IdentityQuat());
    EXPECT_FALSE(copy.GetTransform().GetChild(0)->Object().ActiveSelf());
    EXPECT_FALSE(copy.GetComponent<Spawner>()->Enabled());
}
