/*
 * Checks how a camera maps between screen pixels and world points, and which camera counts as the
 * main one. The fixture puts one tagged camera above the ground, tilted down, on a 720 by 1280
 * screen; the tests then question it directly, with no frame run in between.
 */
#include <gtest/gtest.h>

#include "platform/graphics/Screen.h"
#include "platform/view/Camera.h"
#include "tests/common/SceneFixture.h"

using namespace Engine;

namespace {

class CameraTest : public Testing::SceneFixture {
protected:
    CameraTest() {
        SceneObject& object = scene.CreateObject("Main Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition({0, 10, -8});
        object.GetTransform().SetEulerAngles({45, 0, 0});
        camera = object.AddComponent<Camera>();
    }
    // Members are built in this order before the constructor's body runs, so the context already
    // provides the screen when the camera is added.
    Screen screen{720, 1280};
    ProvidedService<Screen> provideScreen{context, screen};
    Camera* camera;
};

}  // namespace

TEST_F(CameraTest, MainCameraIsTheTaggedOne) {
    scene.CreateObject("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    // The untagged camera is still active here, yet it does not step in as the main one.
    camera->Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, CentreOfTheScreenLooksAlongForward) {
    const Ray ray = camera->ScreenPointToRay({360, 640});
    EXPECT_NEAR(glm::length(ray.direction - camera->GetTransform().Forward()), 0.0f, 1e-5f);
    // Pitched 45 degrees down from (0, 10, -8): the centre ray meets the ground at z = 2.
    const float t = -ray.origin.y / ray.direction.y;
    EXPECT_NEAR(ray.GetPoint(t).z, 2.0f, 1e-4f);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    const Vec3 worldPoints[] = {{0, 0, 2}, {3, 0, 5}, {-2, 1, 12}, {1.5f, 0, 30}};
    for (const Vec3& world : worldPoints) {
        const Vec3 screen = camera->WorldToScreenPoint(world);
        EXPECT_GT(screen.z, 0.0f);
        const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
        // Going this distance along the ray lands on the point only if the ray passes through it
        // and its direction has unit length.
        const Vec3 back = ray.GetPoint(glm::length(world - ray.origin));
        EXPECT_NEAR(glm::length(back - world), 0.0f, 1e-3f) << world.x << "," << world.y << "," << world.z;
    }
    // +X is to the right of the picture and +Y up.
    EXPECT_GT(camera->WorldToScreenPoint({3, 0, 5}).x, 360.0f);
    EXPECT_GT(camera->WorldToScreenPoint({0, 0, 20}).y, camera->WorldToScreenPoint({0, 0, 3}).y);
}
