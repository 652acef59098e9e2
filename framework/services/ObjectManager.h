#pragma once
// The object pool: inactive copies of scene objects kept for reuse, so that
// objects that come and go often are not created and destroyed each time.
// Copies are grouped by the name of the template they were made from; each
// group waits, deactivated, under a holder object of its own (named like the
// template) below the manager's object.
//
// All operations are static and act on the active context's instance; with
// none they do nothing (logged once) and Pull returns nullptr. The pool lives
// as long as its manager: the holders are the manager's children and the
// groups are dropped when the manager is destroyed.
//
// A copy is filed at most once: pushing a copy that is already waiting (a
// second Push, or a ReservePush that runs out after a manual Push) is ignored.
// A delayed push of an object destroyed in the meantime is skipped.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/services/InstanceSet.h"
#include "platform/core/Routine.h"
#include "platform/core/SingletonComponent.h"
#include "platform/core/Template.h"

namespace Quorvel::Standard {

class ObjectManager final : public Engine::SingletonComponent<ObjectManager> {
public:
    static constexpr std::string_view TypeName = "ObjectManager";

    /// Creates the group of `original` (a prototype or a live object, keyed by
    /// its name) with `reserveNum` waiting copies, unless the group exists.
    static void NewTemplate(const Engine::SceneObject& original, int reserveNum);
    /// As above for a template's root, the group and its copies named like the template.
    static void NewTemplate(const Engine::Template& source, int reserveNum);

    /// A deactivated copy of `original`: the one of its group waiting longest,
    /// or a new one at the top of the scene when none waits. A group seen for
    /// the first time is made with two waiting copies. The caller places the
    /// copy, may move it to another parent, and activates it; it belongs to the
    /// caller until it is pushed back. nullptr without a manager.
    static Engine::SceneObject* Pull(const Engine::SceneObject& original);
    /// As above for a template's root; the copy is named like the template.
    /// nullptr (and an error) for a template without objects.
    static Engine::SceneObject* Pull(const Engine::Template& source);

    /// Parks `instance` in the group of its current name (made, with no
    /// reserve, if there is none): it becomes a deactivated child of the
    /// group's holder and the last copy to come out. Ignored when the copy is
    /// already waiting; refused (logged) for an object that is being
    /// destroyed, lives in another scene, or holds the manager.
    static void Push(Engine::SceneObject& instance);
    /// Pushes `instance` after `time` seconds, of real time when
    /// `useRealTime`, else of scaled game time (held while the game is
    /// paused). Only the manager's end cancels the delay; an object destroyed
    /// before it runs out is skipped.
    static void ReservePush(Engine::SceneObject& instance, float time, bool useRealTime = false);
    /// Pushes every entry of `instanceList` in order, then empties the list.
    /// Entries that are gone are skipped.
    static void PushList(std::vector<Engine::Ref<Engine::SceneObject>>& instanceList);

    /// The routine behind ReservePush, not yet started.
    Engine::Routine PushRoutine(Engine::Ref<Engine::SceneObject> instance, float time, bool useRealTime);

    /// The groups by template name.
    [[nodiscard]] const std::unordered_map<std::string, InstanceSet>& ObjectPool() const { return objectPool; }
    /// True while `object` waits in one of the groups.
    [[nodiscard]] bool IsWaiting(const Engine::SceneObject& object) const;

    void OnDestroy() override;

private:
    InstanceSet& Group(const Engine::SceneObject& original, const std::string& name, int reserveNum);
    Engine::SceneObject& Holder(InstanceSet& group, const std::string& name);
    Engine::SceneObject* Take(const Engine::SceneObject& original, const std::string& name);
    void PushNow(Engine::SceneObject& instance);

    std::unordered_map<std::string, InstanceSet> objectPool;
    /// The copies waiting in any group, for the filed-once rule.
    std::unordered_map<const Engine::SceneObject*, Engine::Ref<Engine::SceneObject>> waiting;
};

}  // namespace Quorvel::Standard
