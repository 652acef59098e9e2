/*
 * Tests a flag built from rigid bodies that stand frozen until Touch blows them apart and that
 * Init puts back. The fixture builds the blocks and pillars, fills in a flag on a template, and
 * instantiates it under the root, so the live flag is created with its fields already set. Tests
 * then run physics steps and compare local positions with those the flag recorded.
 */
#include "framework/util/GoalFlag.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/Rigidbody.h"
#include "tests/framework/util/PhysicsSceneFixture.h"

namespace {

using Engine::Rigidbody;
using Engine::SceneObject;
using Engine::Vec3;
using Quorvel::Standard::GoalFlag;

/// A flag at z 10 on a ground: three blocks (one of them inside an inactive
/// group, so not a block) under "Blocks" and two pillars.
class Flag : public Testing::PhysicsSceneFixture {
protected:
    Flag() {
        // One unit thick and centred at -0.5, so its top is at y 0. The pillars end 0.55 above it
        // and the blocks higher still: a body that wasn't held would fall visibly.
        StaticBox("Ground", Vec3(0, -0.5f, 10), Vec3(40, 1, 40));
        SceneObject& root = scene.CreateObject("Flag");
        root.GetTransform().SetPosition(Vec3(0, 0, 10));
        SceneObject& parent = scene.CreateObject("Blocks", &root.GetTransform());
        // The centres are 1 apart and the cubes 0.9 wide, which leaves a gap of 0.1, so contacts
        // don't push them.
        for (int i = 0; i < 3; ++i) AddBody("Block", parent, Vec3(float(i) - 1.0f, 2.5f, 0));
        SceneObject& hidden = scene.CreateObject("Hidden", &parent.GetTransform());
        hidden.SetActive(false);
        AddBody("Spare", hidden, Vec3(0, 5, 0));
        pillars.push_back(AddBody("Pillar", root, Vec3(-2, 1, 0)));
        pillars.push_back(AddBody("Pillar", root, Vec3(2, 1, 0)));

        // The flag is set up as content would: its fields first, then its creation.
        Engine::Template prefab("Goal");
        SceneObject& proto = prefab.CreateObject("GoalFlag");
        flag = proto.AddComponent<GoalFlag>();
        flag->blockParent = &parent;
        for (Rigidbody* pillar : pillars) flag->pillars.emplace_back(pillar);
        // From here on, flag is the live copy and not the one on the template, which goes out of
        // scope with this constructor.
        flag = scene.Instantiate(proto, &root.GetTransform()).GetComponent<GoalFlag>();
        flag->Init();
    }

    Rigidbody* AddBody(const char* name, SceneObject& parent, const Vec3& local) {
        SceneObject& object = scene.CreateObject(name, &parent.GetTransform());
        object.GetTransform().SetLocalPosition(local);
        Rigidbody* body = object.AddComponent<Rigidbody>();
        object.AddComponent<Engine::BoxCollider>()->SetSize(Vec3(0.9f));
        return body;
    }

    // Blocks come first, then pillars; the restore test relies on this order to match each body
    // with its recorded position.
    std::vector<Rigidbody*> AllBodies() const {
        std::vector<Rigidbody*> all;
        for (const auto& block : flag->Blocks()) all.push_back(block.Get());
        all.insert(all.end(), pillars.begin(), pillars.end());
        return all;
    }

    std::vector<Rigidbody*> pillars;
    GoalFlag* flag = nullptr;
};

TEST_F(Flag, CollectsTheBodiesOfItsActiveBlocksAndStandsStill) {
    ASSERT_EQ(flag->Blocks().size(), 3u);
    // The recorded positions are local to the parent: block 2 was placed at x 2 - 1 = 1, and the
    // flag's z of 10 doesn't appear.
    EXPECT_EQ(flag->BlockInitPositions()[2], Vec3(1, 2.5f, 0));
    EXPECT_EQ(flag->PillarInitPositions()[1], Vec3(2, 1, 0));
    EXPECT_GE(log.Count(Engine::LogLevel::Info, "GoalFlag"), 1);
    Steps(30);
    for (Rigidbody* body : AllBodies()) {
        EXPECT_TRUE(body->IsKinematic());
        // Told apart by pointer, as pillars were placed at height 1 and blocks at 2.5.
        EXPECT_NEAR(body->GetTransform().LocalPosition().y, body == pillars[0] || body == pillars[1] ? 1.0f : 2.5f, 1e-5f);
    }
}

TEST_F(Flag, TouchBlowsItApartAwayFromBehindAndInitRestoresItFrozen) {
    flag->Touch();
    Steps(20);
    for (Rigidbody* body : AllBodies()) {
        EXPECT_FALSE(body->IsKinematic());
        // The bodies start at world z 10, so each has to travel more than half a unit forwards.
        EXPECT_GT(body->GetTransform().Position().z, 10.5f) << "pushed forward, away from the centre behind the flag";
    }
    flag->Init();
    // Steps on after the restore, so that speed left over from the blast or gravity would move the
    // bodies away from their places.
    Steps(20);
    const std::vector<Rigidbody*> all = AllBodies();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // With three blocks, index 4 is the second pillar, entry 4 - 3 = 1 of its own list.
        const Vec3 expected = i < 3 ? flag->BlockInitPositions()[i] : flag->PillarInitPositions()[i - 3];
        const Engine::Transform& t = all[i]->GetTransform();
        EXPECT_TRUE(all[i]->IsKinematic());
        EXPECT_NEAR(glm::length(t.LocalPosition() - expected), 0.0f, 1e-4f) << i;
        EXPECT_NEAR(glm::length(t.LocalEulerAngles()), 0.0f, 1e-3f) << i;
    }
}

TEST_F(Flag, BodiesDestroyedSinceCreationArePassedOver) {
    scene.Destroy(pillars[0]->Object());
    scene.Destroy(flag->Blocks()[0]->Object());
    // The step lets the destruction finish, so the flag holds references to bodies that are gone
    // when Touch and Init go through them.
    Steps(1);
    flag->Touch();
    flag->Init();
    // Touch released this pillar, so being kinematic again shows that Init got past the destroyed
    // entries. The test's own pointer pillars[0] is no longer valid here.
    EXPECT_TRUE(pillars[1]->IsKinematic());
}

}  // namespace
