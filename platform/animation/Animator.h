#pragma once
// Animation controller driven by named triggers ("Run", "Falling", "Dance",
// "Shot", "Idle", "Death"). Each trigger enters the state of the same name;
// the renderer reads the current state and the time spent in it to pose the
// model. Triggers not in `states` are logged and ignored.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Engine {

class Animator : public Component {
public:
    static constexpr std::string_view TypeName = "Animator";

    /// Names of the states the model has; a trigger of one of these names enters it.
    std::vector<std::string> states;
    /// The state entered at creation.
    std::string initialState;

    static void Describe(FieldList<Animator>& f);

    void Awake() override;
    void Update() override;

    /// Enters the state named `trigger` (again, if it is the current one: the state time restarts).
    void SetTrigger(const std::string& trigger);
    const std::string& CurrentState() const { return current; }
    /// Seconds of scaled time since the current state was entered.
    float StateTime() const { return stateTime; }
    /// How many triggers were fired in total; tests and the renderer use it to see repeats.
    int TriggerCount() const { return triggerCount; }

private:
    std::string current;
    float stateTime = 0.0f;
    int triggerCount = 0;
};

}  // namespace Engine
