#pragma once
// An opening in the ground, drawn as a pit: placed on a hole object, it takes
// the hole's outline (path 0 of `outline`, a unit shape) at the hole's ground
// position (x, z) and at the hole's x scale times `outlineScale`, the mapping
// the hole logic uses for the physics outline, so the drawn edge is the edge
// runners fall through. The pit lies at the ground surface (height 0): walls
// fading to black down to `depth`, an unseen black floor, a raised light rim,
// and, each time the opening starts to grow while shown, a ring of cracks
// spreading from the rim that fades out after `crackTime` (none with a
// `crackCount` of 0: a hole that only ever closes). Every HoledSurface is cut by it
// and no shadow is drawn over it (GroundOpenings).

#include <memory>

#include "platform/core/Fields.h"
#include "platform/core/RefField.h"
#include "platform/draw/PitGeometry.h"
#include "platform/graphics/Color.h"
#include "platform/render/Renderable.h"

namespace Engine {

class PolygonCollider2D;

class GroundOpening final : public Renderable {
public:
    static constexpr std::string_view TypeName = "GroundOpening";

    Ref<PolygonCollider2D> outline;
    /// The outline's scale per unit of the hole's x scale.
    float outlineScale;
    float depth;
    float rimWidth;
    float rimHeight;
    Color wallColor;
    Color rimColor;
    Color crackColor;
    int crackCount;
    /// Longest crack (units) and how long (seconds) the cracks stay.
    float crackReach;
    float crackTime;

    static void Describe(FieldList<GroundOpening>& f);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Collect(DrawList& list) override;

    /// The edge on the ground plane (world x, z) this frame; empty while the opening has no size.
    const PitLoop& Loop();

private:
    PitShape Shape() const;

    std::uint64_t loopFrame = 0;
    bool loopKnown = false;
    PitLoop loop;
    float lastScale = 0.0f;
    bool growing = false;
    float crackStart = -1.0f;
    unsigned crackSeed = 0;
    PitLoop builtLoop;
    std::vector<PitLoop> builtOthers;
    std::vector<PitLoop> builtGrounds;
    std::shared_ptr<const MeshData> walls;
    std::shared_ptr<const MeshData> rim;
    /// How many times the walls and rim were built: the cracks follow the same edge and surroundings.
    std::uint64_t pitBuilds = 0;
    /// What the cracks drawn now were built for.
    struct CrackKey {
        float reach = 0.0f;
        unsigned seed = 0;
        int count = 0;
        std::uint64_t pitBuilds = 0;
        bool operator==(const CrackKey&) const = default;
    };
    CrackKey builtCracks;
    std::shared_ptr<const MeshData> cracks;
};

}  // namespace Engine
