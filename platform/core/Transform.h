#pragma once
// Placement of a scene object: local position, rotation and scale relative to
// its parent, the parent and children links, and world conversions. Every
// change of placement or parent sets the changed mark on the transform and all
// its descendants; only callers clear it.
//
// The world placement is cached: a change marks the transform and its
// descendants stale, and the first world query after it recomputes the cache
// from the parent's (itself cached), so a chain of queries on an unmoved
// hierarchy costs one matrix product each instead of a walk up the parents.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace Engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return *owner; }

    // Hierarchy ---------------------------------------------------------------
    Transform* Parent() const { return parent; }
    /// Re-parents this transform (nullptr makes it a root). With `keepWorld`
    /// the world position, rotation and scale stay as they were. A parent that
    /// is this transform or one of its descendants is refused (asserts).
    void SetParent(Transform* newParent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Child at `index`, or nullptr when out of range.
    [[nodiscard]] Transform* GetChild(int index) const;
    /// Direct child with that name; a path "a/b" walks down several levels.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    const std::vector<Transform*>& Children() const { return children; }
    int SiblingIndex() const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();

    // Local placement -------------------------------------------------------
    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return QuatToEuler(localRotation); }
    void SetLocalPosition(const Vec3& value);
    void SetLocalRotation(const Quat& value);
    void SetLocalScale(const Vec3& value);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    void SetLocalPositionAndRotation(const Vec3& position, const Quat& rotation);

    // World placement -------------------------------------------------------
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
    /// World scale as the product of the local scales up the chain (rotation ignored).
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& world);
    void SetRotation(const Quat& world);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    Mat4 LocalMatrix() const;
    Mat4 LocalToWorldMatrix() const;
    Mat4 WorldToLocalMatrix() const;

    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(Rotation()) * world; }

    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }

    // Change tracking -------------------------------------------------------
    /// Set by every change of placement or parent (here or above); cleared only by callers.
    bool HasChanged() const { return changed; }
    void SetHasChanged(bool value) { changed = value; }
    /// Grows with every change of this transform's world placement. Engine
    /// systems (physics) compare it with what they last saw, independently of
    /// the caller-owned changed mark.
    std::uint64_t Version() const { return version; }
    /// Grows with every change of any transform's placement, in every scene
    /// of the process. An engine system that compares it with what it last
    /// saw can skip a walk over its objects when nothing has moved since; a
    /// change in another scene only costs it one walk more.
    static std::uint64_t ChangeCount();

private:
    friend class Scene;
    void MarkChanged();
    /// Marks the cached world placement of this transform and its descendants
    /// stale, for the scene's own re-linking of parents (which is no placement change).
    void MarkWorldStale();
    /// Brings the cached world placement up to date with the chain above.
    void RefreshWorld() const;
    void RefreshInverse() const;

    SceneObject* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vec3 localPosition{0.0f};
    Quat localRotation = IdentityQuat();
    Vec3 localScale{1.0f};
    bool changed = true;
    std::uint64_t version = 1;

    // World placement, valid while !worldStale; the inverse while !inverseStale.
    mutable bool worldStale = true;
    mutable bool inverseStale = true;
    mutable Mat4 localToWorld{1.0f};
    mutable Mat4 worldToLocal{1.0f};
    mutable Quat worldRotation = IdentityQuat();
    mutable Vec3 worldScale{1.0f};
};

}  // namespace Engine
