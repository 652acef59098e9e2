#include <gtest/gtest.h>

#include "platform/core/Template.h"
#include "platform/physics/RegisterPhysicsComponents.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

class PhysicsComponents : public Testing::PhysicsFixture {};

}  // namespace

TEST_F(PhysicsComponents, ContentKnowsThemByName) {
    RegisterPhysicsComponents();
    for (const char* name : {"Rigidbody", "BoxCollider", "SphereCollider", "MeshCollider", "PolygonCollider2D"}) {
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
    reach->SetIsTrigger(true);
    EXPECT_EQ(world.ColliderCount(), 0u) << "prototypes are not simulated";

    StaticBox("Ground", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    SceneObject& first = scene.Instantiate(prototype, Vec3(-3, 2, 0), IdentityQuat());
    SceneObject& second = scene.Instantiate(prototype, Vec3(3, 2, 0), IdentityQuat());
    EXPECT_EQ(world.BodyCount(), 2u);
    EXPECT_EQ(world.ColliderCount(), 5u);
    Steps(75);
    for (SceneObject* copy : {&first, &second}) {
        EXPECT_NEAR(copy->GetComponent<Rigidbody>()->Position().y, 0.25f, 0.03f);
        EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody>()->Mass(), 2.0f);
        EXPECT_TRUE(copy->GetComponent<SphereCollider>()->IsTrigger());
    }
}
