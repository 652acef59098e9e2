#pragma once
// Keeps the holed copy of the ground in step with the current hole. The plain
// ground and a mesh of the ground outline with the hole cut out lie at the
// same surface; whatever enters the hole's trigger volume stops colliding
// with the plain ground and stands on the holed mesh instead, so it drops
// through the opening if it is over it. When the hole moves or is scaled, the
// outline is rewritten and the mesh rebuilt in the next physics step.

#include <memory>

#include "platform/core/Scene.h"

namespace Engine {
class Collider;
class MeshCollider;
class PolygonCollider2D;
class Mesh;
}  // namespace Engine

namespace Game {

class OnChangePosition : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "OnChangePosition";
    /// Factor from the hole's scale to the outline's, beside a fixed 1.3.
    static constexpr float OutlineFactor = 1.3f;

    Engine::Ref<Engine::PolygonCollider2D> hole2DColider;
    Engine::Ref<Engine::PolygonCollider2D> ground2DColider;
    Engine::Ref<Engine::MeshCollider> generatedGroundCollider;
    Engine::Ref<Engine::Collider> groundCollider;
    float initialScale;

    /// The last mesh built; replaced (and the old one destroyed) on every rebuild.
    std::shared_ptr<Engine::Mesh> generatedMesh;

    static void Describe(Engine::FieldList<OnChangePosition>& f);

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDestroy() override;

    void UpdateGroundPath();
    void RebuildGroundMesh();

    /// Rebuilds so far; lets tests and benchmarks see that nothing is rebuilt needlessly.
    int RebuildCount() const { return rebuilds; }

private:
    bool IsGround(const Engine::Collider& collider) const;
    int rebuilds = 0;
};

}  // namespace Game
