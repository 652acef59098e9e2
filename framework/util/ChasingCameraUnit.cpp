#include "framework/util/ChasingCameraUnit.h"

#include "platform/core/Log.h"
#include "platform/core/RefField.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/view/Camera.h"

namespace Quorvel::Standard {

using Engine::Transform;
using Engine::Vec3;

void ChasingCameraUnit::Describe(Engine::FieldList<ChasingCameraUnit>& f) {
    f.Field("initHeight", &ChasingCameraUnit::initHeight, 0.0f);
    f.Field("initOffsetX", &ChasingCameraUnit::initOffsetX, 0.0f);
    f.Field("initLength", &ChasingCameraUnit::initLength, 0.0f);
    f.Field("initAngles", &ChasingCameraUnit::initAngles, Vec3(0.0f));
    f.Field("chaseAxis", &ChasingCameraUnit::chaseAxis, ChaseAxis(true, true, true));
    f.Field("target", &ChasingCameraUnit::target);
}

void ChasingCameraUnit::Awake() {
    Transform* first = GetTransform().GetChild(0);
    Transform* second = first ? first->GetChild(0) : nullptr;
    if (!second) {
        Engine::Log::Error("ChasingCameraUnit on '", Object().Path(), "' needs an anchor child with a camera child of its own",
                           "; the rig is disabled");
        SetEnabled(false);
        return;
    }
    anchor = &first->Object();
    camHolder = &second->Object();
    cam = second->Object().GetComponent<Engine::Camera>();
    if (!cam) Engine::Log::Warning("ChasingCameraUnit on '", Object().Path(), "': '", camHolder->Path(), "' has no camera");
    Init(GetTransform().Position());
}

void ChasingCameraUnit::LateUpdate() {
    Engine::SceneObject* anchorObject = anchor.Get();
    Engine::SceneObject* holder = camHolder.Get();
    if (!anchorObject || !holder) return;
    anchorObject->GetTransform().SetLocalPositionAndRotation(Vec3(0.0f, height, 0.0f), Engine::EulerToQuat(angles));
    holder->GetTransform().SetLocalPosition(Vec3(offsetX, 0.0f, -length));
    if (Engine::SceneObject* followed = target.Get()) ChaseTarget(followed->GetTransform().Position());
}

void ChasingCameraUnit::Init() { Init(initPos); }

void ChasingCameraUnit::Init(const Vec3& position) {
    initPos = position;
    GetTransform().SetPosition(position);
    height = initHeight;
    offsetX = initOffsetX;
    length = initLength;
    angles = initAngles;
}

void ChasingCameraUnit::ChaseTarget(const Vec3& position) {
    Vec3 next = GetTransform().Position();
    if (chaseAxis.X) next.x = position.x;
    if (chaseAxis.Y) next.y = position.y;
    if (chaseAxis.Z) next.z = position.z;
    newPos = next;
    GetTransform().SetPosition(next);
}

Transform* ChasingCameraUnit::Anchor() const { return anchor ? &anchor->GetTransform() : nullptr; }

Engine::Camera* ChasingCameraUnit::Cam() const { return cam.Get(); }

}  // namespace Quorvel::Standard
