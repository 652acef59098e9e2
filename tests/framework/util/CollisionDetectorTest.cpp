/*
 * Tests a detector that looks for colliders in a box or sphere around itself on each physics step
 * and reports them through two events, one for each object found and one for finding nothing. The
 * fixture's listeners write both into found and nothing, and Poll clears those before it runs a
 * single step, so each check sees one poll's reports. The point tests at the end call the
 * detector's geometry functions directly, without a step.
 */
#include "framework/util/CollisionDetector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/util/PhysicsSceneFixture.h"

namespace {

using Engine::Layers;
using Engine::SceneObject;
using Engine::Vec3;
using Quorvel::Standard::CollisionDetector;
using Quorvel::Standard::CollisionDetectorShape;

/// A detector at the origin that records what each frame's poll reports.
class Detector : public Testing::PhysicsSceneFixture {
protected:
    Detector() {
        detector = detectorObject.AddComponent<CollisionDetector>();
        // A cube of edge 4 reaches 2 from the origin on each axis; the tests place their crates
        // against that reach.
        detector->size = Vec3(4.0f);
        detector->layerMask = Layers::Bit(Layers::Obstacles);
        detector->OnDetectCollision.Add([this](SceneObject& o) { found.push_back(o.Name()); }, nullptr);
        detector->OnDetectNothing.Add([this] { ++nothing; }, nullptr);
    }

    /// One frame that runs one physics step, after forgetting earlier reports.
    void Poll() {
        found.clear();
        nothing = 0;
        Steps(1);
    }

    SceneObject& detectorObject = scene.CreateObject("Detector");
    CollisionDetector* detector = nullptr;
    std::vector<std::string> found;
    int nothing = 0;
};

TEST_F(Detector, WithTheDefaultMaskNothingIsDetectedAndNothingFiresEveryFrame) {
    // The crate lies in the middle of the volume, so the mask of 0 is what keeps it from being
    // found.
    StaticBox("Crate", Vec3(0), Vec3(1));
    detector->layerMask = 0;
    for (int frame = 0; frame < 3; ++frame) {
        Poll();
        // Poll resets the counter, so 1 means once in this frame, not once over the three.
        EXPECT_EQ(nothing, 1);
        EXPECT_TRUE(found.empty());
        EXPECT_FALSE(detector->DetectedCollision());
    }
    EXPECT_EQ(CollisionDetector::GetListenerNumber(detector->OnDetectNothing), 1);
}

TEST_F(Detector, ReportsAtMostResultLengthCollidersOnItsLayersPerFrame) {
    // The crates sit from x -1.5 to 1.5 in steps of 0.5, all within the reach of 2, so it is the
    // number of result slots that limits the reports to 5.
    for (int i = 0; i < 7; ++i) StaticBox("Crate" + std::to_string(i), Vec3(float(i - 3) * 0.5f, 0, 0), Vec3(0.3f));
    StaticBox("Ground", Vec3(0), Vec3(1), Layers::Ground);
    Poll();
    EXPECT_EQ(found.size(), 5u);
    EXPECT_EQ(nothing, 0);
    EXPECT_TRUE(detector->DetectedCollision());
    // Clear empties the result slots, which is also what DetectedCollision answers from until the
    // next poll.
    detector->Clear();
    EXPECT_FALSE(detector->DetectedCollision());
    for (const auto& slot : detector->CollisionResults()) EXPECT_FALSE(slot);
}

TEST_F(Detector, AListenerThatDestroysWhatWasFoundStopsTheLaterReportsOfIt) {
    std::vector<SceneObject*> crates;
    for (int i = 0; i < 3; ++i) crates.push_back(&StaticBox("Crate" + std::to_string(i), Vec3(float(i) * 0.5f, 0, 0), Vec3(0.3f)).Object());
    // The fixture's listener was added first and has noted the first crate by the time this one
    // destroys all three. The two remaining hits of the same poll must then be passed over, which
    // leaves one name in found.
    detector->OnDetectCollision.Add(
        [&](SceneObject&) {
            for (SceneObject* crate : crates) scene.Destroy(*crate);
        },
        nullptr);
    Poll();
    EXPECT_EQ(found.size(), 1u);
}

TEST_F(Detector, TheBoxFollowsTheObjectsRotationAndScaleAndTheSphereItsXScale) {
    // A small box whose near face is 2.4 along x.
    StaticBox("Corner", Vec3(2.5f, 0, 0), Vec3(0.2f));
    // Half of 5.2 is 2.6, which passes the near face at 2.4. After the quarter turn below, the
    // reach along x is half of 1.0, and the box is missed.
    detector->size = Vec3(5.2f, 1.0f, 1.0f);
    Poll();
    EXPECT_EQ(found, std::vector<std::string>{"Corner"});
    detectorObject.GetTransform().SetLocalEulerAngles(Vec3(0, 90, 0));
    Poll();
    EXPECT_TRUE(found.empty()) << "turned, the long side runs along z";

    detectorObject.GetTransform().SetLocalEulerAngles(Vec3(0));
    // Half of 2 is 1, short of 2.4, until the x scale of 3 below stretches it.
    detector->size = Vec3(2.0f, 0.5f, 0.5f);
    Poll();
    EXPECT_TRUE(found.empty());
    detectorObject.GetTransform().SetLocalScale(Vec3(3.0f, 1.0f, 1.0f));
    Poll();
    EXPECT_EQ(found.size(), 1u) << "scaled by 3 the half extent along x is 3";

    detector->shape = CollisionDetectorShape::Sphere;
    detector->radius = 1.0f;
    Poll();
    EXPECT_EQ(found.size(), 1u) << "radius 1 times the x scale 3";
    // The radius is back to 1 times 1 and misses. Taking the largest scale instead would give 9
    // and still hit.
    detectorObject.GetTransform().SetLocalScale(Vec3(1.0f, 9.0f, 9.0f));
    Poll();
    EXPECT_TRUE(found.empty()) << "only the x scale counts";
}

TEST_F(Detector, AResultLengthBelowOneIsTakenAsOne) {
    StaticBox("Crate", Vec3(0), Vec3(1));
    StaticBox("Crate2", Vec3(0.2f, 0, 0), Vec3(1));
    // A copy of a detector whose resultLength was set to 0 in code awakes with it.
    detector->resultLength = 0;
    CollisionDetector* copied = scene.Instantiate(detectorObject).GetComponent<CollisionDetector>();
    EXPECT_EQ(copied->resultLength, 1);
    EXPECT_EQ(copied->CollisionResults().size(), 1u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "resultLength 0"), 1);
    int reports = 0;
    copied->OnDetectCollision.Add([&](SceneObject&) { ++reports; }, nullptr);
    Poll();
    // Both crates overlap the copy's volume, but its single slot holds one of them.
    EXPECT_EQ(reports, 1);
}

TEST_F(Detector, PointTestsTellFacesRotationAndZeroScaleApart) {
    detector->size = Vec3(2.0f);
    detectorObject.GetTransform().SetPosition(Vec3(10, 0, 0));
    Engine::BoxCollider& box = StaticBox("Box", Vec3(10, 0, 0), Vec3(2.0f));

    // Detector and box both span 9 to 11 along x, so this point lies exactly on a face. The
    // detector's two tests count the face as inside, the static test against a collider does not.
    const Vec3 onFace(11, 0, 0);
    EXPECT_TRUE(detector->CheckInsideDetector(onFace, true, true, true));
    EXPECT_TRUE(detector->PointInOABB(onFace, true, true, true));
    EXPECT_FALSE(CollisionDetector::PointInOABB(onFace, box));
    EXPECT_TRUE(CollisionDetector::PointInOABB(Vec3(10.9f, 0.9f, -0.9f), box));
    // The three flags choose the axes to test. With none chosen nothing can exclude the point, so
    // even a far one is inside.
    EXPECT_TRUE(detector->CheckInsideDetector(Vec3(50, 50, 50), false, false, false));
    EXPECT_FALSE(detector->CheckInsideDetector(Vec3(50, 0, 0), true, false, false));
    EXPECT_TRUE(detector->PointInOABB(Vec3(10, 7, 0), true, false, true)) << "y not tested";

    // Turned 45 degrees about y: the turned boxes reach 1.41 along x but only 1.27 along the diagonal.
    detectorObject.GetTransform().SetLocalEulerAngles(Vec3(0, 45, 0));
    box.GetTransform().SetLocalEulerAngles(Vec3(0, 45, 0));
    // Seen in the turned box's own axes, this point is 1.2 * 0.707 = 0.85 from the centre on x and
    // z, inside the half extent of 1. The diagonal point lies 1.27 out along a single axis and is
    // outside. CheckInsideDetector ignores the rotation and answers the other way round for both.
    const Vec3 alongX(11.2f, 0, 0);
    const Vec3 diagonal(10.9f, 0, 0.9f);
    EXPECT_FALSE(detector->CheckInsideDetector(alongX, true, true, true));
    EXPECT_TRUE(detector->CheckInsideDetector(diagonal, true, true, true));
    EXPECT_TRUE(detector->PointInOABB(alongX, true, true, true));
    EXPECT_FALSE(detector->PointInOABB(diagonal, true, true, true));
    EXPECT_TRUE(CollisionDetector::PointInOABB(alongX, box));
    EXPECT_FALSE(CollisionDetector::PointInOABB(diagonal, box));

    // A scale of 0 on one axis leaves the box without volume, and a point can't be divided back
    // into its local space. Both tests answer false even for the centre.
    detectorObject.GetTransform().SetLocalScale(Vec3(1, 0, 1));
    box.GetTransform().SetLocalScale(Vec3(0, 1, 1));
    EXPECT_FALSE(detector->PointInOABB(Vec3(10, 0, 0), true, true, true));
    EXPECT_FALSE(CollisionDetector::PointInOABB(Vec3(10, 0, 0), box));
}

}  // namespace
