/*
 * Turns a camera's transform and field of view into rays, screen positions and matrices, and finds
 * a context's main camera. OnEnable and OnDisable keep a list held by the engine context, which
 * MainOf searches by tag. The conversions read transform and screen size afresh at each call, so a
 * move or resize needs no update here.
 */
#include "platform/view/Camera.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/Screen.h"

namespace Engine {
namespace {

// Without a screen (a tool, an early test) the default portrait size is assumed.
Vec2 ScreenSize(const Camera& camera) {
    const Scene* scene = camera.Object().GetScene();
    const Screen* screen = scene ? scene->Context().Find<Screen>() : nullptr;
    if (!screen || screen->Width() <= 0 || screen->Height() <= 0) return {720.0f, 1280.0f};
    return screen->Size();
}

// Active and enabled cameras of one engine context, in the order they were enabled.
struct EnabledCameras {
    std::vector<Camera*> cameras;
};

// The camera's object must be in a scene: unlike in ScreenSize, the pointer is not checked.
std::vector<Camera*>& CamerasOf(const Camera& camera) {
    return camera.Object().GetScene()->Context().Ensure<EnabledCameras>().cameras;
}

}  // namespace

void Camera::Describe(FieldList<Camera>& f) {
    f.Field("fieldOfView", &Camera::fieldOfView, 60.0f).Range(1.0f, 179.0f);
    f.Field("nearClipPlane", &Camera::nearClipPlane, 0.3f).Range(0.001f, 10000.0f);
    f.Field("farClipPlane", &Camera::farClipPlane, 1000.0f).Range(0.01f, 1000000.0f);
    f.Field("backgroundColor", &Camera::backgroundColor, Vec4(0.45f, 0.7f, 0.95f, 1.0f));
}

Camera* Camera::Main() {
    const EngineContext* context = EngineContext::Active();
    return context ? MainOf(*context) : nullptr;
}

Camera* Camera::MainOf(const EngineContext& context) {
    const EnabledCameras* enabled = context.Find<EnabledCameras>();
    if (!enabled) return nullptr;
    // With several tagged cameras the earliest enabled wins; disabling and re-enabling one moves
    // it to the end.
    for (Camera* camera : enabled->cameras) {
        if (camera->Object().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

void Camera::OnEnable() { CamerasOf(*this).push_back(this); }

void Camera::OnDisable() { std::erase(CamerasOf(*this), this); }

Ray Camera::ScreenPointToRay(const Vec2& screenPoint) const {
    const float tanHalf = std::tan(fieldOfView * 0.5f * Deg2Rad);
    const Vec2 size = ScreenSize(*this);
    const float ndcX = 2.0f * screenPoint.x / size.x - 1.0f;
    const float ndcY = 2.0f * screenPoint.y / size.y - 1.0f;
    // A point on the plane one unit ahead. At 720 x 1280 and 60 degrees, x = 720 gives ndcX 1 and
    // local.x = 0.577 * 0.5625 = 0.325; the screen's centre gives (0, 0, 1).
    const Vec3 local(ndcX * tanHalf * size.x / size.y, ndcY * tanHalf, 1.0f);
    const Transform& t = GetTransform();
    return Ray{t.Position(), glm::normalize(t.Rotation() * local)};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Transform& t = GetTransform();
    const Vec3 local = glm::inverse(t.Rotation()) * (world - t.Position());
    const float tanHalf = std::tan(fieldOfView * 0.5f * Deg2Rad);
    // Guards the divisions by local.z below. The result looks like the lower-left corner, so
    // callers must check z.
    if (std::fabs(local.z) < 1e-6f) return Vec3(0.0f, 0.0f, local.z);
    const Vec2 size = ScreenSize(*this);
    const float ndcX = local.x / (local.z * tanHalf * size.x / size.y);
    const float ndcY = local.y / (local.z * tanHalf);
    return Vec3((ndcX + 1.0f) * 0.5f * size.x, (ndcY + 1.0f) * 0.5f * size.y, local.z);
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // Scale is left out, so a scaled object does not distort the view.
    const Mat4 world = glm::translate(Mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix() const {
    // Left-handed: view space looks down +Z, matching the camera's forward axis.
    const Vec2 size = ScreenSize(*this);
    return glm::perspectiveLH_NO(fieldOfView * Deg2Rad, size.x / size.y, nearClipPlane, farClipPlane);
}

}  // namespace Engine
