#pragma once
// A perspective camera. It looks along its transform's forward axis (+Z) with
// +X to the right of the picture and +Y up. Screen points are in pixels with
// the origin at the lower-left corner of the screen.

#include "platform/core/Component.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace Engine {

struct Ray {
    Vec3 origin{0.0f};
    /// Unit length.
    Vec3 direction{0.0f, 0.0f, 1.0f};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    static constexpr std::string_view TypeName = "Camera";

    /// Vertical field of view, degrees.
    float fieldOfView;
    /// Distances of the near and far clip planes, units.
    float nearClipPlane;
    float farClipPlane;
    /// Colour the picture is cleared to (RGBA, 0..1).
    Vec4 backgroundColor;

    static void Describe(FieldList<Camera>& f);

    /// The first active, enabled camera of `context` whose object is tagged
    /// "MainCamera"; nullptr when none. Looks only at the enabled cameras, not
    /// the whole scene: it is asked every frame.
    [[nodiscard]] static Camera* MainOf(const EngineContext& context);
    /// MainOf the active engine context; nullptr outside any.
    [[nodiscard]] static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;

    /// Ray from the camera's position through a screen point.
    Ray ScreenPointToRay(const Vec2& screenPoint) const;
    /// Screen position (x, y in pixels) and depth along the view axis (z, units) of a world point.
    Vec3 WorldToScreenPoint(const Vec3& world) const;

    /// World to view space: +Z forward, +X right, +Y up.
    Mat4 ViewMatrix() const;
    /// View space to clip space for the current screen aspect.
    Mat4 ProjectionMatrix() const;
};

}  // namespace Engine
