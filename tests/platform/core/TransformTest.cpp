/*
 * Checks rotation math and the transform hierarchy against placements worked out by hand. The math
 * tests fix the order in which Euler angles apply and the way to a quaternion and back. The
 * hierarchy tests share a parent with one child, move, turn, scale or re-parent them, and compare
 * local and world values. World placement is cached, so the order of queries and changes matters:
 * a value read before a change is what could turn up stale after it.
 */
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "tests/common/AssertHookGuard.h"

using namespace Engine;

namespace {

// The tolerance is absolute and applies to each axis separately.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angles compare modulo 360.
void ExpectSameAngles(const Vec3& actual, const Vec3& expected) {
    for (int i = 0; i < 3; ++i) {
        float d = std::fmod(std::fabs(actual[i] - expected[i]), 360.0f);
        // The shorter way round the circle is compared: 359.999 against 0 gives d = 359.999, and
        // 360 - d leaves about 0.001.
        EXPECT_LT(std::min(d, 360.0f - d), 1e-2f) << "axis " << i << ": " << actual[i] << " vs " << expected[i];
    }
}

}  // namespace

TEST(Math, EulerAnglesApplyZThenXThenY) {
    // Yaw 90 turns forward (+Z) to +X; pitch 90 turns forward down to -Y.
    ExpectNear(EulerToQuat({0, 90, 0}) * Vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(EulerToQuat({90, 0, 0}) * Vec3(0, 0, 1), {0, -1, 0});
    ExpectNear(EulerToQuat({0, 0, 90}) * Vec3(1, 0, 0), {0, 1, 0});
    // Z first, then X, then Y: (1,0,0) -Z90-> (0,1,0) -X90-> (0,0,1) -Y90-> (1,0,0).
    ExpectNear(EulerToQuat({90, 90, 90}) * Vec3(1, 0, 0), {1, 0, 0});
    // The same rotation composed by hand.
    const Quat byHand = AngleAxis(90, {0, 1, 0}) * AngleAxis(90, {1, 0, 0}) * AngleAxis(90, {0, 0, 1});
    // A vector with three different components shows swapped axes or signs that a unit axis could
    // hide.
    ExpectNear(EulerToQuat({90, 90, 90}) * Vec3(0.3f, -0.2f, 0.9f), byHand * Vec3(0.3f, -0.2f, 0.9f));
}

TEST(Math, EulerRoundTrip) {
    // The pitch, the first value, stays away from 90 degrees, where the angles would stop being
    // unique; 89 is the closest. A pitch of 350 may come back as -10, which the comparison
    // accepts.
    const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 45, 270}, {89, 10, 5}, {0, 180, 0}, {30, 300, 120}};
    for (const Vec3& euler : cases) ExpectSameAngles(QuatToEuler(EulerToQuat(euler)), euler);
    // Gimbal lock keeps the rotation even though the angles are not unique.
    const Quat locked = EulerToQuat({90, 30, 40});
    const Quat back = EulerToQuat(QuatToEuler(locked));
    ExpectNear(back * Vec3(0.2f, 0.5f, 0.7f), locked * Vec3(0.2f, 0.5f, 0.7f));
}

class TransformTest : public ::testing::Test {
protected:
    Scene scene;
    SceneObject& parent = scene.CreateObject("parent");
    // Declared after the scene and the parent because its initialiser uses both.
    SceneObject& child = scene.CreateObject("child", &parent.GetTransform());
};

TEST_F(TransformTest, WorldPlacementFollowsParent) {
    Transform& p = parent.GetTransform();
    Transform& c = child.GetTransform();
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalEulerAngles({0, 90, 0});
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({0, 0, 1});
    // The local point (0,0,1) is scaled to (0,0,2), turned by the 90 degree yaw to (2,0,0), and
    // moved by (10,0,0) to (12,0,0).
    ExpectNear(c.Position(), {12, 0, 0});
    ExpectNear(c.Forward(), {1, 0, 0});
    ExpectNear(c.Right(), {0, 0, -1});
    ExpectNear(c.LossyScale(), {2, 2, 2});
    ExpectNear(p.InverseTransformPoint(c.Position()), {0, 0, 1});
    ExpectNear(p.TransformPoint({0, 0, 1}), {12, 0, 0});
    // A w of 1 makes the matrix apply its translation; with 0 the result would lack the position.
    const Vec4 viaMatrix = c.LocalToWorldMatrix() * Vec4(0, 0, 0, 1);
    ExpectNear(Vec3(viaMatrix), {12, 0, 0});
    c.SetPosition({10, 5, 0});
    // Taking off the parent's position leaves (0,5,0); the yaw does not affect Y, and dividing by
    // the scale of 2 gives 2.5.
    ExpectNear(c.LocalPosition(), {0, 2.5f, 0});
    c.SetRotation(IdentityQuat());
    // No world rotation under a parent yawed by 90 needs a local yaw of -90, which is 270 modulo
    // 360.
    ExpectSameAngles(c.LocalEulerAngles(), {0, 270, 0});
}

TEST_F(TransformTest, SetParentKeepsOrDropsWorldPlacement) {
    SceneObject& other = scene.CreateObject("other");
    other.GetTransform().SetLocalPosition({0, 0, 5});
    other.GetTransform().SetLocalEulerAngles({0, 180, 0});
    Transform& c = child.GetTransform();
    c.SetLocalPosition({1, 2, 3});

    c.SetParent(&other.GetTransform(), true);
    ExpectNear(c.Position(), {1, 2, 3});
    // Relative to the new parent the child is at (1,2,-2), and undoing the 180 degree yaw flips X
    // and Z to give (-1,2,2).
    ExpectNear(c.LocalPosition(), {-1, 2, 2});
    ExpectNear(c.Forward(), {0, 0, 1});

    c.SetParent(&parent.GetTransform(), false);
    // Without keeping the world placement, the local values are carried over as they were and the
    // world position changes instead.
    ExpectNear(c.LocalPosition(), {-1, 2, 2});
    EXPECT_EQ(parent.GetTransform().ChildCount(), 1);
    EXPECT_EQ(other.GetTransform().ChildCount(), 0);
}

TEST_F(TransformTest, SetParentKeepsAWorldRotationThatIsNotIdentity) {
    SceneObject& other = scene.CreateObject("other");
    Transform& o = other.GetTransform();
    o.SetLocalPosition({3, -1, 4});
    o.SetLocalEulerAngles({20, 70, -35});
    Transform& c = child.GetTransform();
    parent.GetTransform().SetLocalEulerAngles({0, -40, 15});
    c.SetLocalEulerAngles({10, 30, 5});
    c.SetLocalPosition({1, 2, 3});
    const Quat worldRotation = c.Rotation();
    const Vec3 worldPosition = c.Position();
    // Rotations are compared by what they do to this vector, since a quaternion and its negative
    // stand for the same rotation.
    const Vec3 probe(0.3f, -0.7f, 0.2f);

    c.SetParent(&o, true);
    ExpectNear(c.Position(), worldPosition);
    ExpectNear(c.Rotation() * probe, worldRotation * probe);
    // The parent's rotation goes on the left. The angles are uneven on purpose of the check: with
    // these values, swapping the factors gives a different result.
    ExpectNear(o.Rotation() * c.LocalRotation() * probe, worldRotation * probe);

    c.SetParent(nullptr, true);
    ExpectNear(c.Position(), worldPosition);
    // With no parent, the local rotation has to equal the world rotation.
    ExpectNear(c.LocalRotation() * probe, worldRotation * probe);
}

TEST_F(TransformTest, ChildrenByIndexNameAndPath) {
    SceneObject& grandchild = scene.CreateObject("leaf", &child.GetTransform());
    SceneObject& second = scene.CreateObject("second", &parent.GetTransform());
    Transform& p = parent.GetTransform();
    EXPECT_EQ(p.GetChild(0), &child.GetTransform());
    EXPECT_EQ(p.GetChild(1), &second.GetTransform());
    // An index past either end gives null and not an error.
    EXPECT_EQ(p.GetChild(2), nullptr);
    EXPECT_EQ(p.GetChild(-1), nullptr);
    EXPECT_EQ(p.Find("second"), &second.GetTransform());
    EXPECT_EQ(p.Find("child/leaf"), &grandchild.GetTransform());
    // A plain name matches direct children only; the grandchild is reached by its path,
    // "child/leaf".
    EXPECT_EQ(p.Find("leaf"), nullptr);
    EXPECT_EQ(grandchild.Path(), "parent/child/leaf");
    EXPECT_EQ(second.GetTransform().SiblingIndex(), 1);
}

TEST_F(TransformTest, ChangedMarkIsSetByEveryChangeAndClearedOnlyByCaller) {
    Transform& p = parent.GetTransform();
    Transform& c = child.GetTransform();
    using Change = std::function<void()>;
    SceneObject& elsewhere = scene.CreateObject("elsewhere");
    // The order of the entries matters: the "parent" entry moves the child under `elsewhere`, and
    // the last entry then moves that object to reach the child through it.
    const std::pair<const char*, Change> changes[] = {
        {"position",
         [&] {
             c.SetPosition({1, 0, 0});
         }},
        {"local position",
         [&] {
             c.SetLocalPosition({2, 0, 0});
         }},
        {"rotation",
         [&] {
             c.SetEulerAngles({0, 10, 0});
         }},
        {"scale",
         [&] {
             c.SetLocalScale({3, 3, 3});
         }},
        {"parent", [&] { c.SetParent(&elsewhere.GetTransform()); }},
        {"parent's placement",
         [&] {
             elsewhere.GetTransform().SetLocalPosition({0, 1, 0});
         }},
    };
    for (const auto& [what, change] : changes) {
        // The mark is cleared before each change, since one left over from the previous entry
        // would let the check pass by itself.
        c.SetHasChanged(false);
        const auto version = c.Version();
        change();
        EXPECT_TRUE(c.HasChanged()) << what;
        EXPECT_GT(c.Version(), version) << what;
    }
    c.SetHasChanged(false);
    (void)c.Position();
    (void)p.Rotation();
    // Reading world values may fill caches but must not count as a change.
    EXPECT_FALSE(c.HasChanged());
}

TEST_F(TransformTest, ParentingIntoOwnSubtreeIsRefused) {
    // With the guard in place, a failed engine assertion arrives here as an exception that the
    // test can expect.
    Testing::AssertHookGuard guard;
    EXPECT_THROW(parent.GetTransform().SetParent(&child.GetTransform()), Testing::AssertionFailure);
}

// World placement is cached: every way an ancestor's placement or the chain
// can change must reach a descendant that was already queried.
TEST_F(TransformTest, CachedWorldPlacementFollowsEveryChangeAbove) {
    Transform& p = parent.GetTransform();
    Transform& c = child.GetTransform();
    SceneObject& grandchild = scene.CreateObject("grandchild", &c);
    Transform& g = grandchild.GetTransform();
    g.SetLocalPosition({0, 0, 1});
    // These first queries fill the cached placement, so any later change that fails to reach the
    // grandchild would show as an old value.
    ExpectNear(g.Position(), {0, 0, 1});
    ExpectNear(g.InverseTransformPoint({0, 0, 1}), {0, 0, 0});

    p.SetLocalPosition({5, 0, 0});
    ExpectNear(g.Position(), {5, 0, 1});
    ExpectNear(g.InverseTransformPoint({5, 0, 1}), {0, 0, 0});
    p.SetLocalEulerAngles({0, 90, 0});
    // The yaw turns the grandchild's offset (0,0,1) into (1,0,0), and the parent's X of 5 makes it
    // 6.
    ExpectNear(g.Position(), {6, 0, 0});
    ExpectNear(g.Forward(), {1, 0, 0});
    c.SetLocalScale({3, 3, 3});
    // The child's scale stretches the offset from 1 to 3, which gives 5 + 3 = 8.
    ExpectNear(g.Position(), {8, 0, 0});
    ExpectNear(g.LossyScale(), {3, 3, 3});
    ExpectNear(g.InverseTransformPoint({8, 0, 0}), {0, 0, 0});

    // A flattened axis maps every point onto the plane instead of dividing by zero.
    c.SetLocalScale({3, 0, 3});
    // The point is (0,7,0) away from the child, and the flattened Y axis turns the 7 into 0.
    ExpectNear(c.InverseTransformPoint({5, 7, 0}), {0, 0, 0});
    c.SetLocalScale({3, 3, 3});

    // Re-parenting without keeping the world placement reaches the cached
    // grandchild, and a child made under it starts from its current placement.
    SceneObject& other = scene.CreateObject("other");
    other.GetTransform().SetLocalPosition({0, 10, 0});
    c.SetParent(&other.GetTransform(), false);
    // The old parent's position and yaw no longer apply: the offset (0,0,1) is scaled by 3 and
    // added to (0,10,0).
    ExpectNear(g.Position(), {0, 10, 3});
    SceneObject& made = scene.CreateObject("made", &g);
    made.GetTransform().SetLocalPosition({1, 0, 0});
    // The inherited scale of 3 turns the local (1,0,0) into (3,0,0), which is added to the
    // grandchild's (0,10,3).
    ExpectNear(made.GetTransform().Position(), {3, 10, 3});
}
