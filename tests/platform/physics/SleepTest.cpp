/*
 * Checks which calls wake a sleeping body. The fixture lets a box fall asleep on a static ground
 * before each test; the tests then call setters on the box, its collider or the ground and look at
 * the sleep state, at once or after more steps. Setting a value already held must leave the box
 * asleep, while a real change or the keep-awake switch must wake it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/physics/MeshCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

// A box that has come to rest, and so fallen asleep, on a static ground.
// The members are public for the table of setters below.
class Resting : public Testing::PhysicsFixture {
public:
    // The ground's top face is at y = -0.5 + 0.5 = 0 and the box's bottom at 0.5 - 0.5 = 0, so the
    // box starts in place.
    Resting()
        : ground(StaticBox("Ground", Vec3(0, -0.5f, 0), Vec3(20, 1, 20))),
          box(DynamicBox("Box", Vec3(1.5f, 0.5f, -2.0f), Vec3(1.0f, 1.0f, 0.5f))),
          shape(*box.GetComponent<BoxCollider>()) {}

    // A fatal failure here keeps the test body from running, so each test can rely on a sleeping
    // box.
    void SetUp() override {
        Steps(150);
        ASSERT_TRUE(box.IsSleeping());
    }

    // Members are initialised in this order; shape is read from box and so has to come after it.
    BoxCollider& ground;
    Rigidbody& box;
    BoxCollider& shape;
};

struct UnchangedSet {
    std::string name;
    std::function<void(Resting& r)> set;
};

class NoRebuild : public Resting, public testing::WithParamInterface<UnchangedSet> {};

}  // namespace

// A rebuilt body is a new, awake one, and a rebuilt ground wakes what rests on it.
TEST_P(NoRebuild, SettingAValueAlreadyThereLeavesTheRestingBoxAsleep) {
    GetParam().set(*this);
    // Checked before and after a step, to catch a setter that wakes the box at once and one whose
    // effect waits for the next step.
    EXPECT_TRUE(box.IsSleeping());
    Steps(1);
    EXPECT_TRUE(box.IsSleeping());
}

// Some entries hand back what the getter returns, others spell out the value. BoxSize and
// GroundSize repeat the sizes in the fixture's constructor and must change with them.
INSTANTIATE_TEST_SUITE_P(
    Setters, NoRebuild,
    testing::Values(
        UnchangedSet{"Mass", [](Resting& r) { r.box.SetMass(r.box.Mass()); }},
        UnchangedSet{"Kinematic", [](Resting& r) { r.box.SetIsKinematic(false); }},
        UnchangedSet{"Gravity", [](Resting& r) { r.box.SetUseGravity(true); }},
        UnchangedSet{"Constraints", [](Resting& r) { r.box.SetConstraints(RigidbodyConstraints::None); }},
        UnchangedSet{"KeepAwake", [](Resting& r) { r.box.SetKeepAwake(false); }},
        UnchangedSet{"Position", [](Resting& r) { r.box.SetPosition(r.box.Position()); }},
        UnchangedSet{"Rotation", [](Resting& r) { r.box.SetRotation(r.box.Rotation()); }},
        UnchangedSet{"PositionAndRotation",
                     [](Resting& r) { r.box.SetPositionAndRotation(r.box.Position(), r.box.Rotation()); }},
        UnchangedSet{"BoxSize", [](Resting& r) { r.shape.SetSize(Vec3(1.0f, 1.0f, 0.5f)); }},
        UnchangedSet{"BoxCenter", [](Resting& r) { r.shape.SetCenter(Vec3(0.0f)); }},
        UnchangedSet{"Trigger", [](Resting& r) { r.shape.SetIsTrigger(false); }},
        UnchangedSet{"Material", [](Resting& r) { r.shape.SetMaterial(PhysicsMaterial{}); }},
        UnchangedSet{"GroundSize", [](Resting& r) { r.ground.SetSize(Vec3(20, 1, 20)); }},
        UnchangedSet{"GroundMaterial", [](Resting& r) { r.ground.SetMaterial(PhysicsMaterial{}); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(Resting, AChangedValueWakesTheBox) {
    // The probe of the table above: a real change is seen.
    box.SetMass(2.0f);
    // No step has run since, so the waking must happen inside SetMass.
    EXPECT_FALSE(box.IsSleeping());
}

TEST_F(Resting, SettingTheMeshAlreadyHeldRebuildsNothing) {
    // A flat mesh ground below the box ground: the box rests on the box ground.
    MeshHandle mesh = Mesh::Create({{-5, -0.01f, -5}, {5, -0.01f, -5}, {5, -0.01f, 5}, {-5, -0.01f, 5}}, {{0, 2, 1}, {0, 3, 2}});
    auto* floor = scene.CreateObject("Floor").AddComponent<MeshCollider>();
    floor->SetSharedMesh(mesh);
    // Time to fall asleep again, should the new collider have disturbed the box.
    Steps(150);
    ASSERT_TRUE(box.IsSleeping());
    floor->SetSharedMesh(mesh);
    floor->SetConvex(false);
    floor->SetCompactFlat(false);
    EXPECT_TRUE(box.IsSleeping());
}

TEST_F(Resting, KeptAwakeTheBoxNeverSleepsAndSleepsAgainOnceLetGo) {
    box.SetKeepAwake(true);
    EXPECT_FALSE(box.IsSleeping()) << "switching wakes it at once";
    // Twice the 150 steps that are enough for sleep in SetUp.
    Steps(300);
    EXPECT_FALSE(box.IsSleeping());
    EXPECT_NEAR(box.Position().y, 0.5f, 0.02f) << "it rests all the same";

    box.SetKeepAwake(false);
    Steps(150);
    EXPECT_TRUE(box.IsSleeping());
}

TEST_F(Resting, KeepAwakeOutlastsARebuild) {
    box.SetKeepAwake(true);
    // The switch is set before the mass changes, so it has to carry over to the rebuilt body.
    box.SetMass(3.0f);
    Steps(300);
    EXPECT_FALSE(box.IsSleeping());
}
