#pragma once
// The running scene: owns its objects, runs their lifecycle callbacks, keeps
// the routine scheduler and the clock, and offers the phases that the frame
// loop calls in order. Structural changes requested while a phase walks the
// objects (destruction, scene loads) are applied at the end of the frame.
// A scene lives in one engine context (its own when none is given) and makes
// that context active while it creates, activates or destroys objects, so the
// callbacks that run then reach the right physics world, input and screen.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/EngineContext.h"
#include "platform/core/RefField.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/core/TimeState.h"

namespace Engine {

class Scene {
public:
    /// A scene in an engine context of its own.
    Scene();
    /// A scene in `context`, which must have no scene yet and outlive this one.
    explicit Scene(EngineContext& context);
    /// Destroys every object (with callbacks) and leaves its context.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene of the active engine context, or nullptr.
    [[nodiscard]] static Scene* Current();

    EngineContext& Context() const { return *context; }

    TimeState& Time() { return time; }
    const TimeState& Time() const { return time; }
    RoutineScheduler& Routines() { return routines; }

    // Creation ------------------------------------------------------------------
    /// A new empty, active object (a root unless `parent` is given).
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Copies `original` (a prototype or a live object) with its children and
    /// components. The copy keeps the original's local placement and name; it
    /// is placed under `parent` when given. The creation callbacks of its
    /// active components run inside this call.
    SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
    /// As above, at world `position` and `rotation`.
    SceneObject& Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                             Transform* parent = nullptr);
    /// Copies the root of `source`; asserts that it has one.
    SceneObject& Instantiate(const Template& source, const Vec3& position, const Quat& rotation,
                             Transform* parent = nullptr);

    // Destruction -----------------------------------------------------------------
    /// Marks the object and its children; they are removed at the end of the frame.
    void Destroy(SceneObject& object);
    /// Removes a single component at the end of the frame.
    void Destroy(Component& component);
    /// Removes the object and its children now. Not to be used on an object
    /// whose callback is running.
    void DestroyImmediate(SceneObject& object);

    // Scene loading ---------------------------------------------------------------
    /// Keeps a root object when scenes are loaded or unloaded.
    void KeepAcrossLoads(SceneObject& object);
    /// Replaces every root not kept across loads with copies of `scene`'s roots.
    /// Inside a frame the load happens at its end.
    void LoadScene(TemplateRef scene);
    /// Removes every root not kept across loads (at the end of the frame when inside one).
    void UnloadScene();

    // Lookup ------------------------------------------------------------------------
    /// First active object with that name; "a/b" finds child b of root a.
    [[nodiscard]] SceneObject* Find(std::string_view nameOrPath) const;
    std::vector<SceneObject*> Roots() const;
    /// Every component of type T on live objects, active ones only unless asked.
    template <typename T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& object : objects) {
            if (!object || object->destroying || (!includeInactive && !object->activeInHierarchy)) continue;
            object->GetComponents<T>(found);
        }
        return found;
    }
    template <typename T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects) {
            if (!object || object->destroying || (!includeInactive && !object->activeInHierarchy)) continue;
            if (T* c = object->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    /// The `T` that `cache` still holds, or else the first one found (kept in
    /// `cache`; nullptr when there is none). For lookups made every frame: a
    /// find walks every object. The cached one is not checked again for being
    /// active; callers that care look at it.
    template <typename T>
    [[nodiscard]] T* FindObjectOfType(Ref<T>& cache, bool includeInactive = false) const {
        if (T* known = cache.Get()) return known;
        T* found = FindObjectOfType<T>(includeInactive);
        cache = found;
        return found;
    }
    /// Live objects (destroyed ones are no longer counted once removed).
    std::size_t ObjectCount() const { return liveObjects; }

    // Frame phases, called by the frame loop in this order ------------------------
    void BeginFrame() { inFrame = true; }
    void RunFixedUpdate();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    /// Removes destroyed objects, applies a requested scene load, ends the frame.
    void EndFrame();

    // Used by SceneObject, Component and Transform ------------------------------
    void OnActiveChanged(SceneObject& object);
    void OnComponentAdded(Component& component);
    void OnEnabledChanged(Component& component);

private:
    SceneObject& NewObject(std::string name);
    SceneObject& CopyTree(const SceneObject& original, CopyContext& context);
    SceneObject& InstantiateTree(const SceneObject& original, Transform* parent, const Vec3* position, const Quat* rotation);
    /// Copies fields (with `context`'s remapping), registers and activates freshly copied trees.
    void FinishCopies(const std::vector<SceneObject*>& roots, const CopyContext& context);
    void Activate(SceneObject& root);
    void Deactivate(SceneObject& root);
    void AwakeAndEnable(Component& component);
    void Register(Component& component);
    void Unregister(Component& component);
    void RemoveNow(SceneObject& object);
    void RemoveComponentNow(Component& component);
    void ApplyLoad();
    void Compact();

    std::unique_ptr<EngineContext> ownContext;
    EngineContext* context;
    TimeState time;
    RoutineScheduler routines{time};
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::size_t liveObjects = 0;
    std::vector<Component*> updateList;
    std::vector<Component*> lateList;
    std::vector<Component*> fixedList;
    std::vector<Component*> startList;
    std::vector<Ref<SceneObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    bool inFrame = false;
    bool needsCompaction = false;
    bool loadPending = false;
    TemplateRef pendingScene;
};

}  // namespace Engine
