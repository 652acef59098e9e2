#pragma once
// A canvas draws the UI elements below it in screen space, without a camera:
// a root canvas (one with no canvas above it) covers the screen, so a world
// position below it is a position in screen pixels. Each frame the root
// canvas follows the screen's size: its rectangle is the screen size divided
// by the scale factor (from a CanvasScaler on the same object, else 1), its
// local scale is that factor, and its centre sits at the screen's centre.
//
// A canvas inside another one shares its root's scale. It draws with its
// parent unless it overrides the sorting; then it is drawn on its own, ordered
// among the root canvases by its sorting order.
//
// Drawing order: canvases by sorting order (ties in scene order, a canvas that
// overrides sorting after its root); within a canvas the hierarchy order, a
// parent before its children and earlier siblings before later ones, so later
// elements lie on top.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/graphics/CanvasMesh.h"
#include "platform/ui/layout/CanvasItem.h"

namespace Engine {

class Scene;
class SceneObject;

class Canvas final : public Component {
public:
    static constexpr std::string_view TypeName = "Canvas";
    static void Describe(FieldList<Canvas>& f);

    /// Canvases with a higher sorting order are drawn later, on top.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    /// A nested canvas that overrides sorting is drawn on its own, by its sorting order.
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }

    /// True when no enabled canvas lies above this one.
    bool IsRootCanvas() const;
    /// The outermost enabled canvas this one lies in (itself for a root canvas).
    Canvas* RootCanvas();
    /// The root canvas's scale factor: canvas units to screen pixels.
    float ScaleFactor() const;
    /// True for the canvases drawn on their own: root canvases and those that override sorting.
    bool DrawsOwnLayer() const { return overrideSorting || IsRootCanvas(); }

    /// Makes a root canvas follow the screen size and its scaler now (it does
    /// so every frame by itself); does nothing on a nested canvas.
    void UpdateLayout();
    /// The graphics this canvas draws, in drawing order, with their placement
    /// and group state. Elements of nested canvases that draw their own layer are left out.
    void CollectItems(std::vector<CanvasItem>& out);
    /// Builds the vertex streams of this canvas's graphics and places them on the
    /// screen; the renderer calls it for every canvas of DrawOrder once a frame.
    const CanvasMesh& Rebuild();

    /// The canvases a renderer draws, bottom first: root canvases and nested
    /// ones that override sorting, enabled and active, of `scene`.
    static std::vector<Canvas*> DrawOrder(const Scene& scene);
    /// Brings every root canvas of the current scene up to date with the screen now.
    static void ForceUpdateCanvases();
    /// The nearest enabled canvas on `object` or above it, or nullptr.
    static Canvas* Of(const SceneObject& object);

    // Lifecycle: a root canvas follows the screen when created, enabled and every frame.
    void Awake() override;
    void OnEnable() override { UpdateLayout(); }
    void Update() override { UpdateLayout(); }

private:
    void Append(const CanvasItem& item, float pixelsPerUnit);

    int sortingOrder;
    bool overrideSorting;

    float appliedScale = 1.0f;
    Vec2 appliedScreen{-1.0f};
    bool reportedNoScreen = false;
    bool reportedStale = false;
    std::vector<CanvasItem> items;
    CanvasMesh mesh;
};

}  // namespace Engine
