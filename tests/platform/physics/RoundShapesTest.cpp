#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace Engine;
using Testing::TriggerRecorder;

namespace {

// A 20 x 1 x 20 ground whose top face is at height 0.
class RoundShapes : public Testing::PhysicsFixture {
protected:
    RoundShapes() { StaticBox("Ground", Vec3(0, -0.5f, 0), Vec3(20, 1, 20)); }

    /// A dynamic body that cannot turn, with a capsule or cylinder collider set up by `shape`.
    template <typename C>
    Rigidbody& Body(const Vec3& start, const Vec3& scale, const std::function<void(C&)>& shape) {
        SceneObject& object = scene.CreateObject(std::string(C::TypeName));
        object.GetTransform().SetPosition(start);
        object.GetTransform().SetLocalScale(scale);
        auto* body = object.AddComponent<Rigidbody>();
        // Upright capsules balance on a point: held upright, they show their height.
        body->SetConstraints(RigidbodyConstraints::FreezeRotation);
        shape(*object.AddComponent<C>());
        return *body;
    }

    /// A kinematic body with a sphere of 5 cm at `at`, to probe trigger volumes.
    Collider& Probe(const std::string& name, const Vec3& at) {
        SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* sphere = object.AddComponent<SphereCollider>();
        sphere->SetRadius(0.05f);
        return *sphere;
    }
};

struct RestCase {
    std::string name;
    ShapeAxis direction;
    Vec3 scale;
    bool cylinder;
    float radius, height;
    float restingHeight;  // of the object's origin
};

class RoundShapeRests : public RoundShapes, public testing::WithParamInterface<RestCase> {};

}  // namespace

// Where a shape comes to rest shows its extent along the vertical: a wrong
// axis, a capsule height taken without its caps, or a scale applied to the
// wrong part all rest at another height.
TEST_P(RoundShapeRests, OnTheGroundAtItsExtentBelowItsCentre) {
    const RestCase& c = GetParam();
    Rigidbody& body = c.cylinder ? Body<CylinderCollider>(Vec3(0, 4, 0), c.scale,
                                                         [&](CylinderCollider& s) {
                                                             s.SetRadius(c.radius);
                                                             s.SetHeight(c.height);
                                                             s.SetDirection(c.direction);
                                                         })
                                 : Body<CapsuleCollider>(Vec3(0, 4, 0), c.scale, [&](CapsuleCollider& s) {
                                       s.SetRadius(c.radius);
                                       s.SetHeight(c.height);
                                       s.SetDirection(c.direction);
                                   });
    Steps(150);
    EXPECT_NEAR(body.Position().y, c.restingHeight, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RoundShapeRests,
    testing::Values(RestCase{"UprightCapsule", ShapeAxis::Y, Vec3(1.0f), false, 0.3f, 1.6f, 0.8f},
                    RestCase{"CapsuleLyingAlongX", ShapeAxis::X, Vec3(1.0f), false, 0.3f, 1.6f, 0.3f},
                    RestCase{"CapsuleShorterThanItsWidthIsASphere", ShapeAxis::Y, Vec3(1.0f), false, 0.4f, 0.5f, 0.4f},
                    RestCase{"StretchedCapsuleScalesItsHeightOnly", ShapeAxis::Y, Vec3(1.0f, 2.0f, 1.0f), false, 0.3f, 1.6f, 1.6f},
                    RestCase{"UprightCylinder", ShapeAxis::Y, Vec3(1.0f), true, 0.5f, 1.2f, 0.6f},
                    RestCase{"CylinderLyingAlongZ", ShapeAxis::Z, Vec3(1.0f), true, 0.4f, 2.0f, 0.4f},
                    RestCase{"WidenedLyingCylinderScalesItsRadius", ShapeAxis::X, Vec3(1.0f, 1.5f, 1.0f), true, 0.4f, 2.0f, 0.6f}),
    [](const auto& info) { return info.param.name; });

TEST_F(RoundShapes, TriggersReportOnlyWhatIsInsideTheirRoundOutline) {
    // A cylinder of radius 2 and height 2 and a capsule of radius 1 and length
    // 4 (caps centred 1 above and below), both upright, well apart.
    SceneObject& drum = scene.CreateObject("Drum");
    drum.GetTransform().SetPosition(Vec3(-5, 3, 0));
    auto* cylinder = drum.AddComponent<CylinderCollider>();
    cylinder->SetRadius(2.0f);
    cylinder->SetHeight(2.0f);
    cylinder->SetIsTrigger(true);
    drum.AddComponent<TriggerRecorder>();
    SceneObject& pill = scene.CreateObject("Pill");
    pill.GetTransform().SetPosition(Vec3(5, 3, 0));
    auto* capsule = pill.AddComponent<CapsuleCollider>();
    capsule->SetRadius(1.0f);
    capsule->SetHeight(4.0f);
    capsule->SetIsTrigger(true);
    pill.AddComponent<TriggerRecorder>();

    const struct {
        const char* name;
        Vec3 at;
        bool inside;
    } probes[] = {
        // Corners of the bounding box lie outside the round outline.
        {"DrumRim", {-5 + 1.8f, 3, 0}, true},
        {"DrumBoxCorner", {-5 + 1.6f, 3, 1.6f}, false},
        {"DrumNearTop", {-5, 3.9f, 0}, true},
        {"AboveDrum", {-5, 4.2f, 0}, false},
        {"PillSide", {5 + 0.9f, 3, 0}, true},
        {"PillTip", {5, 3 + 1.9f, 0}, true},
        {"PillCapCorner", {5 + 0.85f, 3 + 1.85f, 0}, false},
        {"BesidePill", {5 + 1.2f, 3, 0}, false},
    };
    for (const auto& p : probes) Probe(p.name, p.at);
    Steps(2);
    const std::vector<std::string>& drumHeard = drum.GetComponent<TriggerRecorder>()->events;
    const std::vector<std::string>& pillHeard = pill.GetComponent<TriggerRecorder>()->events;
    for (const auto& p : probes) {
        SCOPED_TRACE(p.name);
        const std::string enter = std::string("enter ") + p.name;
        const int heard = int(std::count(drumHeard.begin(), drumHeard.end(), enter) +
                              std::count(pillHeard.begin(), pillHeard.end(), enter));
        EXPECT_EQ(heard, p.inside ? 1 : 0);
    }
}

TEST_F(RoundShapes, RayHitsTheCapsulesRoundEnd) {
    SceneObject& pill = scene.CreateObject("Pill");
    pill.GetTransform().SetPosition(Vec3(0, 3, 0));
    auto* capsule = pill.AddComponent<CapsuleCollider>();
    capsule->SetRadius(1.0f);
    capsule->SetHeight(4.0f);
    capsule->SetDirection(ShapeAxis::X);
    RaycastHit hit;
    // Down through the cap's centre line, half a radius in from the tip: the
    // round cap is lower there than the flat end of a cylinder would be.
    ASSERT_TRUE(world.Raycast(Vec3(1.5f, 10, 0), Vec3(0, -1, 0), hit, 20.0f));
    EXPECT_EQ(hit.collider, capsule);
    EXPECT_NEAR(hit.point.y, 3.0f + std::sqrt(0.75f), 1e-3f);
}
