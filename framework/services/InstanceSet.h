#pragma once
// One group of the object pool: the holder object under which the group's
// waiting copies sit, deactivated, and those copies, oldest first.

#include <deque>

#include "platform/core/Lifetime.h"
#include "platform/core/SceneObject.h"

namespace Quorvel::Standard {

struct InstanceSet {
    /// The holder object; its transform is the parent of the waiting copies.
    /// Empty once the holder has been destroyed (the pool then makes a new one).
    Engine::Ref<Engine::SceneObject> Parent;
    /// The waiting copies, the one waiting longest first. A copy destroyed
    /// while it waits reads as empty and is passed over.
    std::deque<Engine::Ref<Engine::SceneObject>> Instaces;
};

}  // namespace Quorvel::Standard
