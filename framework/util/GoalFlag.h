#pragma once
// A finish-line prop built from physics blocks and pillars: it stands still
// (every body kinematic) until Touch blows it apart, and Init rebuilds it.
// The blocks are every rigid body of `blockParent` and its active
// descendants, found at creation; the pillars are set in the scene. Bodies
// destroyed since creation are passed over.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Math.h"

namespace Engine {
class Rigidbody;
}

namespace Quorvel::Standard {

class GoalFlag final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "GoalFlag";
    static void Describe(Engine::FieldList<GoalFlag>& f);

    /// The explosion of Touch: its force (newtons at its centre), its radius
    /// (units) and its centre relative to the flag's world position.
    static constexpr float ExplosionForce = 200.0f;
    static constexpr float ExplosionRadius = 50.0f;
    static inline const Engine::Vec3 ExplosionOffset{0.0f, 0.0f, -1.0f};

    /// Parent of the blocks.
    Engine::Ref<Engine::SceneObject> blockParent;
    /// The pillars.
    std::vector<Engine::Ref<Engine::Rigidbody>> pillars;

    /// Collects the blocks, records the local positions of blocks and pillars
    /// and logs "GoalFlag".
    void Awake() override;

    /// Every block, then every pillar: stopped, made kinematic and put back to
    /// its recorded local position with no local rotation.
    void Init();
    /// Every block, then every pillar: made dynamic and pushed by an explosion
    /// centred one unit behind the flag.
    void Touch();

    [[nodiscard]] const std::vector<Engine::Ref<Engine::Rigidbody>>& Blocks() const { return blocks; }
    [[nodiscard]] const std::vector<Engine::Vec3>& BlockInitPositions() const { return blockInitPositions; }
    [[nodiscard]] const std::vector<Engine::Vec3>& PillarInitPositions() const { return pillarInitPositions; }

private:
    std::vector<Engine::Ref<Engine::Rigidbody>> blocks;
    std::vector<Engine::Vec3> blockInitPositions;
    std::vector<Engine::Vec3> pillarInitPositions;
};

}  // namespace Quorvel::Standard
