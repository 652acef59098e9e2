#pragma once
// Draws one mesh at its object's placement: a built-in primitive by name
// ("Box", "Sphere", "Capsule", "Cylinder", "Plane", "Disc", "Ring", "Shadow"), or
// "Collider": the shared mesh of the MeshCollider on the same object, drawn
// again whenever the collider's mesh is replaced. Until the collider has a
// mesh, the region of a PolygonCollider2D on the object stands in for it (the
// holed ground before its first rebuild). A collider mesh with a `depth` gets
// walls of that depth below its open edges, so an opening reads as a hole.
// A ground pattern ("stripes", "tiles" or "noise") can be laid over the
// colour of the faces looking up, in world space, `patternScale` metres per
// repeat, so it lines up across separate meshes and stays put on a ground
// rebuilt around a hole.

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Fields.h"
#include "platform/graphics/Color.h"
#include "platform/render/MeshData.h"
#include "platform/render/Primitive.h"
#include "platform/render/Renderable.h"
#include "platform/render/SurfacePattern.h"

namespace Engine {

class Mesh;

class MeshRenderer final : public Renderable {
public:
    static constexpr std::string_view TypeName = "MeshRenderer";
    /// The name in content of the collider's mesh.
    static constexpr std::string_view ColliderMeshName = "Collider";

    /// A primitive's name or "Collider".
    std::string mesh;
    Color color;
    /// Local offset of the mesh from the object's origin, before `size`.
    Vec3 offset;
    /// Local scale of the mesh.
    Vec3 size;
    /// Depth of the walls below a collider mesh's open edges; 0 draws none.
    float depth;
    /// "none", "stripes", "tiles" or "noise".
    std::string pattern;
    /// The pattern's second colour, blended with `color`.
    Color patternColor;
    /// Metres per repeat of the pattern.
    float patternScale;

    static void Describe(FieldList<MeshRenderer>& f);

    /// Resolves `mesh`; an unknown name is logged here and draws nothing.
    void Awake() override;
    void Collect(DrawList& list) override;

    /// The geometry drawn for a "Collider" mesh right now, or nullptr.
    std::shared_ptr<const MeshData> ColliderGeometry();

private:
    std::optional<Primitive> primitive;
    SurfacePattern surface;
    bool usesCollider = false;
    bool reportedNoCollider = false;
    std::weak_ptr<const Mesh> builtFrom;
    float builtDepth = 0.0f;
    std::shared_ptr<const MeshData> geometry;
    std::shared_ptr<const MeshData> outlineGeometry;
};

}  // namespace Engine
