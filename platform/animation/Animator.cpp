/*
 * Tracks a current state name and a clock for it, without posing anything itself.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Engine {

void Animator::Describe(FieldList<Animator>& f) {
    f.Field("states", &Animator::states, std::vector<std::string>{"Idle", "Run", "Falling", "Dance", "Shot", "Death"});
    f.Field("initialState", &Animator::initialState, "Idle");
}

// Set directly, not through SetTrigger: the name is not checked against the list and the trigger
// count stays 0.
void Animator::Awake() { current = initialState; }

void Animator::Update() { stateTime += Time::DeltaTime(); }

void Animator::SetTrigger(const std::string& trigger) {
    if (std::find(states.begin(), states.end(), trigger) == states.end()) {
        Log::Warning("Animator on '", Object().Path(), "' has no state for the trigger '", trigger, "'");
        return;
    }
    // Counted even when the state is already current, so a repeat can be noticed.
    ++triggerCount;
    if (current != trigger) stateTime = 0.0f;
    current = trigger;
}

}  // namespace Engine
