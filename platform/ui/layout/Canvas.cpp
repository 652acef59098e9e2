/*
 * Lays root canvases out on the screen, flattens the objects below a canvas into a list of items
 * and turns that list into one vertex stream split into texture batches. Rebuild drives this: it
 * updates the root's layout, lets CollectItems walk the hierarchy through Visit, and passes each
 * item to Append. Visit hands matrix, alpha and raycast state down, so an item carries its full
 * placement. Hit tests read the same item list, which keeps drawing and picking in one order.
 */
#include "platform/ui/layout/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/layout/CanvasGroup.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/ComponentLookup.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Graphic.h"

namespace Engine {
namespace {

// Rebuilding can make graphics stale again when a font texture grows for a
// later text; a few passes settle it.
constexpr int RebuildPasses = 3;

// Folds one group into the running state. Alphas multiply, so two nested groups of 0.5 give 0.25,
// and once one group lets raycasts through, no group further along can turn blocking back on. A
// null or disabled group changes nothing.
void ApplyGroup(const CanvasGroup* group, float& alpha, bool& blocksRaycasts) {
    if (group && group->Enabled()) {
        alpha *= Clamp01(group->Alpha());
        blocksRaycasts = blocksRaycasts && group->BlocksRaycasts();
    }
}

/// The UI components of one object, found in a single pass over its components.
struct Parts {
    // An exact type match permits a static_cast. Graphic is a base class, so it takes a
    // dynamic_cast, and only the first one on the object counts.
    explicit Parts(const SceneObject& object) {
        static const ComponentType* const rectType = &TypeOf<RectTransform>();
        static const ComponentType* const groupType = &TypeOf<CanvasGroup>();
        static const ComponentType* const canvasType = &TypeOf<Canvas>();
        for (const auto& component : object.Components()) {
            const ComponentType* type = &component->Type();
            if (type == rectType) {
                rect = static_cast<RectTransform*>(component.get());
            } else if (type == groupType) {
                group = static_cast<const CanvasGroup*>(component.get());
            } else if (type == canvasType) {
                canvas = static_cast<const Canvas*>(component.get());
            } else if (!graphic) {
                graphic = dynamic_cast<Graphic*>(component.get());
            }
        }
    }
    RectTransform* rect = nullptr;
    const CanvasGroup* group = nullptr;
    const Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
};

// Alpha and raycast state are passed by value, so a group affects its own object and those below
// it but never a sibling.
void Visit(SceneObject& object, const Mat4& parentMatrix, float alpha, bool blocksRaycasts, bool isLayerRoot,
           std::vector<CanvasItem>& out) {
    if (!object.ActiveInHierarchy()) return;
    const Parts parts(object);
    // Such a canvas is an entry of its own in DrawOrder, so its whole subtree is left out here.
    // The layer root is exempt, or an overriding canvas would collect nothing.
    if (!isLayerRoot && parts.canvas && parts.canvas->Enabled() && parts.canvas->OverrideSorting()) return;
    // Placement has to be settled before the local matrix is read on the next line.
    if (parts.rect && parts.rect->NeedsPlacement()) parts.rect->EnsurePlaced();
    const Mat4 matrix = parentMatrix * object.GetTransform().LocalMatrix();
    ApplyGroup(parts.group, alpha, blocksRaycasts);
    // Added before the children are visited, which puts a parent's graphic beneath theirs.
    if (parts.graphic && parts.graphic->Enabled()) {
        out.push_back({parts.graphic, matrix, parts.rect ? parts.rect->GetRect() : Rect(), alpha, blocksRaycasts});
    }
    for (const Transform* child : object.GetTransform().Children()) {
        Visit(child->Object(), matrix, alpha, blocksRaycasts, false, out);
    }
}

// Clamping the factor keeps the product within 0 to 255, so the cast cannot overflow. For example,
// 255 at 0.5 is 127.5 and rounds to 128.
std::uint8_t Scaled(std::uint8_t channel, float factor) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(channel) * Clamp01(factor)));
}

}  // namespace

void Canvas::Describe(FieldList<Canvas>& f) {
    f.Field("sortingOrder", &Canvas::sortingOrder, 0);
    f.Field("overrideSorting", &Canvas::overrideSorting, false);
}

void Canvas::Awake() {
    // UpdateLayout returns early without a RectTransform, so one is added first.
    if (!GetComponent<RectTransform>()) Object().AddComponent<RectTransform>();
    UpdateLayout();
}

Canvas* Canvas::Of(const SceneObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        Canvas* canvas = FindComponent<Canvas>(t->Object());
        if (canvas && canvas->Enabled()) return canvas;
    }
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    // Of skips disabled canvases, so a canvas below a disabled one counts as a root.
    return !parent || !Of(parent->Object());
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // Each step jumps to the nearest enabled canvas above the last one found and stops when there
    // is none.
    for (const Transform* parent = GetTransform().Parent(); parent; parent = root->GetTransform().Parent()) {
        Canvas* above = Of(parent->Object());
        if (!above) break;
        root = above;
    }
    return root;
}

// Reads the scale stored by the root's last UpdateLayout, which is 1 until that has run. The cast
// is needed only because RootCanvas is not const.
float Canvas::ScaleFactor() const { return const_cast<Canvas*>(this)->RootCanvas()->appliedScale; }

void Canvas::UpdateLayout() {
    if (!IsRootCanvas()) return;
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Screen* screen = Object().GetScene()->Context().Find<Screen>();
    if (!screen && !reportedNoScreen) {
        reportedNoScreen = true;
        Log::Warning("canvas '", Object().Path(), "': no screen state exists; laid out on an empty screen");
    }
    const Vec2 size = screen ? screen->Size() : Vec2(0.0f);
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    const float scale = scaler && scaler->Enabled() ? scaler->ScaleFactorFor(size) : 1.0f;
    // The stored size starts at -1, which no screen has, so the first call always gets past this
    // check.
    if (size == appliedScreen && scale == appliedScale && !rect->NeedsPlacement()) return;
    appliedScreen = size;
    appliedScale = scale;
    // With a 1920 by 1080 screen and scale 2, the centre lands at (960, 540) and the size is 960
    // by 540; the local scale of 2 then stretches it over the full screen.
    rect->SetLayout(Vec2(0.0f), Vec2(0.0f), size * 0.5f, size / scale, Vec2(0.5f));
    rect->SetLocalScale(Vec3(scale));
}

void Canvas::CollectItems(std::vector<CanvasItem>& out) {
    out.clear();
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    const Transform* parent = GetTransform().Parent();
    // Visit starts at this canvas, so groups above it are applied here. Starting at the parent
    // keeps the canvas's own group from counting twice.
    for (const Transform* t = parent; t; t = t->Parent()) ApplyGroup(FindComponent<CanvasGroup>(t->Object()), alpha, blocksRaycasts);
    if (RectTransform* rect = GetComponent<RectTransform>(); rect && rect->NeedsPlacement()) rect->EnsurePlaced();
    Visit(Object(), parent ? parent->LocalToWorldMatrix() : Mat4(1.0f), alpha, blocksRaycasts, true, out);
}

const CanvasMesh& Canvas::Rebuild() {
    RootCanvas()->UpdateLayout();
    const float pixelsPerUnit = ScaleFactor();
    for (int pass = 0; pass < RebuildPasses; ++pass) {
        CollectItems(items);
        mesh.vertices.clear();
        mesh.batches.clear();
        for (const CanvasItem& item : items) Append(item, pixelsPerUnit);
        // Tested only once all items are appended, since building a later one can make an earlier
        // one stale.
        if (std::none_of(items.begin(), items.end(), [](const CanvasItem& item) { return item.graphic->VerticesDirty(); })) {
            return mesh;
        }
    }
    if (!reportedStale) {
        reportedStale = true;
        Log::Warning("canvas '", Object().Path(), "': graphics still changed after ", RebuildPasses,
                     " builds (a font texture kept growing); they are drawn as built and rebuilt next frame");
    }
    return mesh;
}

void Canvas::Append(const CanvasItem& item, float pixelsPerUnit) {
    const std::vector<UIVertex>& local = item.graphic->Mesh(item.rect, pixelsPerUnit);
    // Leaving before the batch step means an empty graphic does not split a run of equal textures.
    if (local.empty()) return;
    Color tint = item.graphic->TintColor();
    tint.a *= item.alpha;
    const Texture* texture = item.graphic->MainTexture();
    const std::size_t first = mesh.vertices.size();
    // Only neighbours share a batch: textures A, A, B, A give three batches, because joining the
    // last A to the first would draw it beneath B.
    if (mesh.batches.empty() || mesh.batches.back().texture != texture) {
        mesh.batches.push_back({texture, static_cast<std::uint32_t>(first), 0});
    }
    mesh.batches.back().vertexCount += static_cast<std::uint32_t>(local.size());
    mesh.vertices.insert(mesh.vertices.end(), local.begin(), local.end());

    const Mat4& m = item.localToWorld;
    const Vec3 column0(m[0]), column1(m[1]), column2(m[2]), column3(m[3]);
    const bool tinted = tint != Color::White();
    for (std::size_t i = first; i < mesh.vertices.size(); ++i) {
        UIVertex& vertex = mesh.vertices[i];
        const Vec3 p = vertex.position;
        // Equals the matrix applied to the point with a fourth component of 1.
        vertex.position = column0 * p.x + column1 * p.y + column2 * p.z + column3;
        if (tinted) {
            const Color32 c = vertex.color;
            vertex.color = {Scaled(c.r, tint.r), Scaled(c.g, tint.g), Scaled(c.b, tint.b), Scaled(c.a, tint.a)};
        }
    }
}

std::vector<Canvas*> Canvas::DrawOrder(const Scene& scene) {
    std::vector<Canvas*> canvases = scene.FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](const Canvas* c) { return !c->Enabled() || !c->DrawsOwnLayer(); });
    // The sort must be stable so that canvases with equal sorting orders keep the order in which
    // the scene returned them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void Canvas::ForceUpdateCanvases() {
    if (Scene* scene = Scene::Current()) {
        // Nested canvases need no filter, as UpdateLayout returns at once for them.
        for (Canvas* canvas : scene->FindObjectsOfType<Canvas>()) canvas->UpdateLayout();
    }
}

}  // namespace Engine
