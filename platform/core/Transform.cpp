/*
 * Keeps a tree of placements whose world values are computed on demand. Setters write the local
 * values and call MarkChanged, which walks down the subtree and flags both caches stale; getters
 * call RefreshWorld or RefreshInverse, which walk up only as far as the nearest ancestor whose
 * cache is still valid. This works because a valid cache implies valid caches on all ancestors, so
 * a change to a local value or parent link has to mark the whole subtree. World setters convert
 * into the parent's space and then go through the local ones.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <atomic>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Assert.h"
#include "platform/core/SceneObject.h"

namespace Engine {

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[static_cast<std::size_t>(index)];
}

// Each pass takes the text up to the next slash and follows the first child with that name,
// without trying later siblings of the same name. For "a/b" the first pass leaves "b" and the
// second, finding no slash, ends the loop. An empty path gives nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children) {
            if (child->Object().Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::SiblingIndex() const {
    if (!parent) return 0;
    const auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

// The walk starts at this transform itself, so a transform counts as its own child; SetParent
// relies on that to refuse itself as parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return *t;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent) return;
    ENGINE_ASSERT(!newParent || !newParent->IsChildOf(*this), "a transform cannot become a child of itself or of its descendants");
    // Such a link would close a loop, and the walks over parents or children would never end.
    if (newParent && newParent->IsChildOf(*this)) return;

    // Read while the old parent is still linked: a stale cache would otherwise be filled from the
    // new parent.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();

    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);

    if (keepWorld) {
        const Transform* p = parent;
        localPosition = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation = p ? glm::inverse(p->Rotation()) * worldRotation : worldRotation;
        const Vec3 parentScale = p ? p->LossyScale() : Vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 becomes 3. Under a parent axis of zero no
        // local value could restore the scale, so 0 is stored instead of dividing.
        localScale = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                          parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                          parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
    }
    // Done before the callback, so that world queries made from there recompute with the new
    // parent.
    MarkChanged();
    owner->OnParentChanged();
}

void Transform::SetLocalPosition(const Vec3& value) {
    localPosition = value;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quat& value) {
    localRotation = glm::normalize(value);
    MarkChanged();
}

void Transform::SetLocalScale(const Vec3& value) {
    localScale = value;
    MarkChanged();
}

void Transform::SetLocalPositionAndRotation(const Vec3& position, const Quat& rotation) {
    localPosition = position;
    localRotation = glm::normalize(rotation);
    MarkChanged();
}

void Transform::RefreshWorld() const {
    if (!worldStale) return;
    if (parent) {
        parent->RefreshWorld();
        // The parent's matrix stands on the left, so a point passes through this level first and
        // then through those above.
        localToWorld = parent->localToWorld * LocalMatrix();
        worldRotation = parent->worldRotation * localRotation;
        worldScale = parent->worldScale * localScale;
    } else {
        localToWorld = LocalMatrix();
        worldRotation = localRotation;
        worldScale = localScale;
    }
    worldStale = false;
}

namespace {
// 1 / s, with a zero scale mapping every point onto the plane it flattens to.
float SafeReciprocal(float s) { return s != 0 ? 1.0f / s : 0.0f; }
}  // namespace

void Transform::RefreshInverse() const {
    if (!inverseStale) return;
    // Inverse of the parent chain, then of this level: unscale(unrotate(p - localPosition)).
    Mat4 inverse = glm::scale(Mat4(1.0f), Vec3(SafeReciprocal(localScale.x), SafeReciprocal(localScale.y),
                                                SafeReciprocal(localScale.z)));
    // For a root at x 10 with scale 2 and no rotation, world x 14 gives (14 - 10) / 2 = 2.
    inverse = inverse * glm::mat4_cast(glm::inverse(localRotation));
    inverse = glm::translate(inverse, -localPosition);
    if (parent) {
        parent->RefreshInverse();
        inverse = inverse * parent->worldToLocal;
    }
    worldToLocal = inverse;
    inverseStale = false;
}

Vec3 Transform::Position() const {
    RefreshWorld();
    return Vec3(localToWorld[3]);
}

Quat Transform::Rotation() const {
    RefreshWorld();
    return worldRotation;
}

Vec3 Transform::LossyScale() const {
    RefreshWorld();
    return worldScale;
}

void Transform::SetPosition(const Vec3& world) { SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world); }

void Transform::SetRotation(const Quat& world) { SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world); }

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    if (parent) {
        SetLocalPositionAndRotation(parent->InverseTransformPoint(position), glm::inverse(parent->Rotation()) * rotation);
    } else {
        SetLocalPositionAndRotation(position, rotation);
    }
}

Mat4 Transform::LocalMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

Mat4 Transform::LocalToWorldMatrix() const {
    RefreshWorld();
    return localToWorld;
}

Mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vec3 Transform::TransformPoint(const Vec3& local) const {
    RefreshWorld();
    return Vec3(localToWorld * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    RefreshInverse();
    return Vec3(worldToLocal * Vec4(world, 1.0f));
}

namespace {
// Relaxed: a counter of changes, read only to compare with an earlier reading.
std::atomic<std::uint64_t> changeCount{0};
}  // namespace

std::uint64_t Transform::ChangeCount() { return changeCount.load(std::memory_order_relaxed); }

void Transform::MarkWorldStale() {
    worldStale = true;
    inverseStale = true;
    for (Transform* child : children) child->MarkWorldStale();
}

void Transform::MarkChanged() {
    // Counts transforms, not calls: moving an object with two childless children adds 3. The walk
    // does not stop at transforms already stale, because each still needs its changed mark and a
    // new version.
    changeCount.fetch_add(1, std::memory_order_relaxed);
    changed = true;
    worldStale = true;
    inverseStale = true;
    ++version;
    for (Transform* child : children) child->MarkChanged();
}

}  // namespace Engine
