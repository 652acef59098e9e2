#pragma once
// A flat layer of ground (the field, a marked band on it) drawn with every
// GroundOpening cut out of it, so that an opening is open through each layer
// drawn at its place. The layer is the region of path 0 of a
// PolygonCollider2D on the same object in its x–z plane (the ground outline
// the physics uses) or, without one, a `size` rectangle centred on the
// object; it lies in the object's x–z plane, moved by `offset`, and faces up.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/draw/PitGeometry.h"
#include "platform/graphics/Color.h"
#include "platform/render/MeshData.h"
#include "platform/render/Renderable.h"

namespace Engine {

class HoledSurface final : public Renderable {
public:
    static constexpr std::string_view TypeName = "HoledSurface";

    Color color;
    Vec3 offset;
    /// Width (x) and length (z) of the rectangle drawn without a polygon.
    Vec2 size;
    /// A procedural pattern over `color` ("none", "stripes", "tiles", "noise"),
    /// its second colour and its repeat in metres, as a MeshRenderer's.
    std::string pattern;
    Color patternColor;
    float patternScale = 2.0f;

    static void Describe(FieldList<HoledSurface>& f);

    void OnEnable() override;
    void OnDisable() override;
    void Collect(DrawList& list) override;

    /// The layer's outline on the ground plane (world x, z), uncut.
    PitLoop WorldOutline() const;

    /// The surface as drawn now (built on demand), or nullptr when it has no area.
    std::shared_ptr<const MeshData> Surface();

private:
    Mat4 Model() const;
    PitLoop Outline() const;

    std::vector<PitLoop> builtHoles;
    bool built = false;
    bool reportedFailure = false;
    std::shared_ptr<const MeshData> surface;
};

/// The triangles of `outline` minus `holes` (all in one plane's 2D
/// coordinates); overlapping holes are cut as their union. False with `error`
/// set when the tessellator fails.
bool CutOutline(const PitLoop& outline, const std::vector<PitLoop>& holes, MeshData& out, std::string& error);

}  // namespace Engine
