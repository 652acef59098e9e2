/*
 * Checks the physics components as content sees them: registered by name, filled from JSON by the
 * template loader, and copied from a prototype into the running scene. The loader tests go through
 * registration, then parsing, then reading fields back from the template's root without stepping
 * the world. The instantiation test builds its prototype in code and lets the copies fall, so the
 * copied fields show in the simulation as well as in the getters.
 */
#include <gtest/gtest.h>

#include "platform/content/TemplateLoader.h"
#include "platform/core/Template.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RegisterPhysicsComponents.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

class PhysicsComponents : public Testing::PhysicsFixture {};

}  // namespace

TEST_F(PhysicsComponents, ContentKnowsThemByName) {
    // Registration comes before the lookup. Several tests here call it, so when they run in one
    // process a repeated call has to be harmless.
    RegisterPhysicsComponents();
    for (const char* name : {"Rigidbody", "BoxCollider", "SphereCollider", "CapsuleCollider", "CylinderCollider", "MeshCollider",
                             "PolygonCollider2D"}) {
        EXPECT_NE(ComponentTypes::Find(name), nullptr) << name;
    }
}

TEST_F(PhysicsComponents, CopiesFromATemplateAreSimulatedWithTheTemplatesFields) {
    Template prototype("Runner");
    SceneObject& runner = prototype.CreateObject("Runner");
    runner.AddComponent<Rigidbody>()->SetMass(2.0f);
    runner.AddComponent<BoxCollider>()->SetSize(Vec3(0.5f));
    auto* reach = runner.AddComponent<SphereCollider>();
    reach->SetRadius(2.0f);
    // The sphere reaches 2 below the body's centre, far past the box. Were the trigger flag lost
    // in the copy, the sphere would hold the body up at about 2 instead of 0.25.
    reach->SetIsTrigger(true);
    EXPECT_EQ(world.ColliderCount(), 0u) << "prototypes are not simulated";

    StaticBox("Ground", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    SceneObject& first = scene.Instantiate(prototype, Vec3(-3, 2, 0), IdentityQuat());
    SceneObject& second = scene.Instantiate(prototype, Vec3(3, 2, 0), IdentityQuat());
    EXPECT_EQ(world.BodyCount(), 2u);
    // The ground counts as a collider without a body: 1 + 2 copies x (box + sphere) = 5.
    EXPECT_EQ(world.ColliderCount(), 5u);
    // 75 steps of 0.02 s give the copies 1.5 s to land. The ground's top is at -0.5 + 0.5 = 0, so
    // a box of size 0.5 rests with its centre at 0.25.
    Steps(75);
    for (SceneObject* copy : {&first, &second}) {
        EXPECT_NEAR(copy->GetComponent<Rigidbody>()->Position().y, 0.25f, 0.03f);
        EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody>()->Mass(), 2.0f);
        EXPECT_TRUE(copy->GetComponent<SphereCollider>()->IsTrigger());
    }
}

TEST_F(PhysicsComponents, ContentSetsTheShapesMaterialsAndSwitches) {
    RegisterPhysicsComponents();
    Result<TemplateRef> loaded = LoadTemplate(Json::parse(R"({"name": "Crate", "components": [
        {"type": "Rigidbody", "keepAwake": true},
        {"type": "CapsuleCollider", "radius": 0.3, "height": 1.7, "direction": 2,
         "material": {"friction": 0.8, "restitution": 0.4, "linearDamping": 0.1, "angularDamping": 0.2}},
        {"type": "CylinderCollider", "isTrigger": true, "radius": 2.2, "height": 3, "direction": 0},
        {"type": "MeshCollider", "convex": true, "compactFlat": true}]})"),
                                              "Crate", "objects/Crate.json");
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    const SceneObject& crate = *loaded.Value()->Root();
    EXPECT_TRUE(crate.GetComponent<Rigidbody>()->KeepAwake());
    const auto* capsule = crate.GetComponent<CapsuleCollider>();
    EXPECT_FLOAT_EQ(capsule->Radius(), 0.3f);
    EXPECT_FLOAT_EQ(capsule->Height(), 1.7f);
    // Directions are numbers in content: 2 gives Z here, and 0 gives X for the cylinder below.
    EXPECT_EQ(capsule->Direction(), ShapeAxis::Z);
    PhysicsMaterial expected;
    expected.friction = 0.8f;
    expected.restitution = 0.4f;
    expected.linearDamping = 0.1f;
    expected.angularDamping = 0.2f;
    EXPECT_EQ(capsule->Material(), expected);
    const auto* cylinder = crate.GetComponent<CylinderCollider>();
    EXPECT_TRUE(cylinder->IsTrigger());
    EXPECT_FLOAT_EQ(cylinder->Radius(), 2.2f);
    EXPECT_FLOAT_EQ(cylinder->Height(), 3.0f);
    EXPECT_EQ(cylinder->Direction(), ShapeAxis::X);
    EXPECT_EQ(cylinder->Material(), PhysicsMaterial{}) << "an omitted material is the default one";
    EXPECT_TRUE(crate.GetComponent<MeshCollider>()->Convex());
    EXPECT_TRUE(crate.GetComponent<MeshCollider>()->CompactFlat());
}

TEST_F(PhysicsComponents, ContentRefusesAMaterialOutOfRange) {
    RegisterPhysicsComponents();
    Result<TemplateRef> loaded = LoadTemplate(
        Json::parse(R"({"name": "Ball", "components": [{"type": "SphereCollider", "material": {"restitution": 1.5}}]})"), "Ball",
        "objects/Ball.json");
    ASSERT_FALSE(loaded);
    // The value 1.5 fails the whole load rather than being clamped, and the error has to name the
    // offending field.
    EXPECT_NE(loaded.ErrorText().find("restitution"), std::string::npos) << loaded.ErrorText();
}
