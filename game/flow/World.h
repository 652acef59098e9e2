#pragma once
// Holds the stage templates and keeps exactly one stage instance alive under
// the stage anchor (its first child). Loads the stage whose 1-based number is
// saved under "stageNum" and forwards the stage operations to it. Next to the
// number it saves the length of the list the number was counted in
// ("stageCount"), so that a player who had finished every stage of a shorter
// list goes on with the first stage added since, instead of starting over.

#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Scene.h"

namespace Game {

class Stage;

class World : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "World";
    static constexpr const char* StageNumberKey = "stageNum";
    static constexpr const char* StageCountKey = "stageCount";
    /// The length of the stage list in saves made before StageCountKey was written.
    static constexpr int FirstStageCount = 10;

    /// Entry i is stage number i + 1.
    std::vector<Engine::TemplateRef> stages;
    /// The live stage; empty until the first load has finished.
    Engine::Ref<Stage> currentStage;
    /// The live stage instance; destroyed when the next one is loaded.
    Engine::Ref<Engine::SceneObject> currentStageObject;
    /// Number of the stage the last load instantiated; 0 before the first.
    int loadedStageNumber = 0;

    static void Describe(Engine::FieldList<World>& f);

    /// Starts LoadStageRoutine; returns at once. `init` (may be empty) runs when
    /// the load is over, unless its target was destroyed in the meantime.
    void LoadStage(Engine::Callback<> init);
    Engine::Routine LoadStageRoutine(Engine::Callback<> init);

    void Init();
    void Play();
    void Fail();
    void Complete();

    int StageCount() const { return static_cast<int>(stages.size()); }
    /// The saved stage number, or 1 (stored back) when the saved one is not a stage of the list.
    /// A save that wrapped to 1 after the last stage of a shorter list gives (and stores) the
    /// first stage that list did not have.
    int SavedStageNumber() const;
    /// Saves `number` as the next stage to load, with the length of this list.
    void SaveStageNumber(int number) const;
};

}  // namespace Game
