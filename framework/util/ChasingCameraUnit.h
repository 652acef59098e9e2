#pragma once
// A three-level camera rig that follows a target on chosen axes and frames it
// from a height, an angle, a side offset and a distance:
//
//   the unit's object (the root)   moves with the target on the followed axes
//     its first child (the anchor)  raised by `height`, turned by `angles`
//       its first child             carries the camera; pushed `offsetX` sideways and `length` back
//
// The rig is applied after every frame's updates, so a target moved in that
// frame is framed where it now stands. The follow is immediate, without
// smoothing. The two child levels are scene content; without them the rig is
// disabled at creation with an error. A target that is destroyed counts as
// none: the rig is still applied and the root stays where it is.

#include <string_view>

#include "framework/util/ChaseAxis.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Math.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Quorvel::Standard {

class ChasingCameraUnit final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "ChasingCameraUnit";
    static void Describe(Engine::FieldList<ChasingCameraUnit>& f);

    /// Initial anchor height, sideways camera offset and camera distance behind the anchor, in units.
    float initHeight;
    float initOffsetX;
    float initLength;
    /// Initial anchor rotation, euler degrees.
    Engine::Vec3 initAngles;
    /// The axes followed; all three unless the scene says otherwise.
    ChaseAxis chaseAxis;

    /// The rig values applied every frame; other code may change them between
    /// frames, Init puts them back to the initial ones.
    float height = 0.0f;
    float offsetX = 0.0f;
    float length = 0.0f;
    Engine::Vec3 angles{0.0f};

    /// Finds the levels and the camera, records the root's world position and Init()s there.
    void Awake() override;
    /// Applies the rig, then follows the target.
    void LateUpdate() override;

    /// Init(InitPos()).
    void Init();
    /// Moves the root to `position`, records it as the start position and
    /// resets the rig values to the initial ones.
    void Init(const Engine::Vec3& position);
    /// The object to follow; nullptr follows nothing.
    void SetTarget(Engine::SceneObject* value) { target = value; }
    [[nodiscard]] Engine::SceneObject* Target() const { return target.Get(); }
    /// Moves the root to `position` on the followed axes; the other axes keep the root's own.
    void ChaseTarget(const Engine::Vec3& position);

    [[nodiscard]] Engine::Transform* Anchor() const;
    /// The camera on the anchor's first child, or nullptr when it has none.
    [[nodiscard]] Engine::Camera* Cam() const;
    [[nodiscard]] const Engine::Vec3& InitPos() const { return initPos; }
    /// The root position the last ChaseTarget computed.
    [[nodiscard]] const Engine::Vec3& NewPos() const { return newPos; }

private:
    Engine::Ref<Engine::SceneObject> target;
    Engine::Ref<Engine::SceneObject> anchor;
    Engine::Ref<Engine::SceneObject> camHolder;
    Engine::Ref<Engine::Camera> cam;
    Engine::Vec3 initPos{0.0f};
    Engine::Vec3 newPos{0.0f};
};

}  // namespace Quorvel::Standard
