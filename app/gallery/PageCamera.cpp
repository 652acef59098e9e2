/*
 * Switches off the scene's other enabled main cameras on creation and switches those same cameras
 * on again on destruction.
 */
#include "app/gallery/PageCamera.h"

#include "platform/core/Scene.h"
#include "platform/view/Camera.h"

namespace Gallery {

void PageCamera::Awake() {
    for (Engine::Camera* camera : Object().GetScene()->FindObjectsOfType<Engine::Camera>()) {
        if (!camera->Enabled() || !camera->Object().CompareTag("MainCamera")) continue;
        if (camera->GetTransform().IsChildOf(GetTransform())) continue;
        camera->SetEnabled(false);
        // Only cameras disabled here are kept, so one that was already off stays off afterwards.
        handedOver.emplace_back(camera);
    }
}

void PageCamera::OnDestroy() {
    for (const Engine::Ref<Engine::Camera>& camera : handedOver) {
        if (camera) camera->SetEnabled(true);
    }
    handedOver.clear();
}

}  // namespace Gallery
