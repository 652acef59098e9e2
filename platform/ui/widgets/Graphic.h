#pragma once
// Base of everything a canvas draws: a colour, whether the pointer can hit it,
// and the graphic's vertex stream. A graphic builds its quads (UIVertex.h) in
// its own space, relative to its RectTransform's pivot, and then hands them to
// the mesh effects on its object, in component order, which may change them
// or add quads. The stream is built again only after something changed: a
// setter, its rectangle or pixel density, an effect, or its texture's layout
// (a font texture that grew). The canvas places the stream on the screen and applies the tint
// and the group opacity, which therefore never cost a rebuild.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Lifetime.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/UIVertex.h"

namespace Engine {

class MeshEffect;
class RectTransform;
class Texture;

class Graphic : public Component {
public:
    /// The name content errors use for a reference to any graphic.
    static constexpr std::string_view TypeName = "Graphic";
    static void Describe(FieldList<Graphic>& f);

    /// The graphic's own colour, baked into its vertices.
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value);
    /// A colour the canvas multiplies in when drawing (buttons set it for their
    /// pressed and disabled looks); white by default.
    const Color& TintColor() const { return tintColor; }
    void SetTintColor(const Color& value) { tintColor = value; }
    /// Whether hit tests can find this graphic.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// The RectTransform on the same object (added at creation when missing).
    [[nodiscard]] RectTransform* GetRectTransform() const;
    /// The texture the vertices sample; nullptr for plain white.
    virtual const Texture* MainTexture() const { return nullptr; }

    /// The vertex stream in the graphic's own space, rebuilt first if needed.
    const std::vector<UIVertex>& Mesh();
    /// The same for the graphic's rectangle and its canvas's screen pixels per
    /// canvas unit, when the caller knows them already (the canvas walk).
    const std::vector<UIVertex>& Mesh(const Rect& rect, float pixelsPerUnit);
    /// True when the next Mesh() builds the stream again.
    bool VerticesDirty() const { return verticesDirty; }
    void SetVerticesDirty() { verticesDirty = true; }

    /// Tells listeners that the graphic's texture changed or was rebuilt (for
    /// example a font texture that grew), so texture coordinates they hold are stale.
    void SetMaterialDirty() { materialDirtied.Invoke(); }
    Event<>& MaterialDirtied() { return materialDirtied; }

protected:
    /// Appends the graphic's quads for `rect` (the RectTransform's rectangle).
    virtual void PopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) = 0;
    /// Screen pixels per canvas unit of the build in progress: texts render their glyphs at that density.
    float PixelsPerUnit() const { return builtPixelsPerUnit; }
    /// Appends the quad covering `area` with texture coordinates `uvMin`..`uvMax`.
    static void AddQuad(std::vector<UIVertex>& vertices, const Rect& area, const Vec2& uvMin, const Vec2& uvMax, Color32 colour);

    void Awake() override;

private:
    Color color;
    bool raycastTarget;
    Color tintColor = Color::White();
    mutable Ref<RectTransform> rectTransform;
    std::vector<UIVertex> vertices;
    std::vector<MeshEffect*> effects;
    Rect builtRect;
    float builtPixelsPerUnit = 1.0f;
    bool verticesDirty = true;
    Event<> materialDirtied;
};

}  // namespace Engine
