#include "game/flow/World.h"

#include "framework/services/SaveDataManager.h"
#include "game/stage/Stage.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

namespace Game {

using namespace Engine;

void World::Describe(FieldList<World>& f) { f.Field("stages", &World::stages); }

void World::LoadStage(Callback<> init) { StartRoutine(LoadStageRoutine(std::move(init))); }

int World::SavedStageNumber() const {
    const int saved = Prefs::GetInt(StageNumberKey, 1);
    const int savedCount = Prefs::GetInt(StageCountKey, FirstStageCount);
    // Winning the last stage wraps the number to 1; a player who has won anything
    // and sits at 1 of a shorter list had finished it, and goes on with the new stages.
    if (saved == 1 && savedCount >= 1 && savedCount < StageCount() && Quorvel::Standard::SaveDataManager::Exp() > 0) {
        Log::Info("the saved game had finished all ", savedCount, " stages; going on with stage ", savedCount + 1, " of ", StageCount());
        SaveStageNumber(savedCount + 1);
        return savedCount + 1;
    }
    if (saved >= 1 && saved <= StageCount()) return saved;
    // After the stage list shrank (or the file was edited) the number names no
    // stage: play the first one and save that, so completing it leads to the second.
    Log::Warning("saved stage number ", saved, " is not one of the ", StageCount(), " stages; starting at stage 1");
    SaveStageNumber(1);
    return 1;
}

void World::SaveStageNumber(int number) const {
    Prefs::SetInt(StageNumberKey, number);
    Prefs::SetInt(StageCountKey, StageCount());
}

Routine World::LoadStageRoutine(Callback<> init) {
    if (stages.empty()) {
        Log::Error("World on '", Object().Path(), "' has no stages to load");
        co_return;
    }
    const int number = SavedStageNumber();
    Transform* anchor = GetTransform().GetChild(0);
    if (!anchor) {
        Log::Error("World on '", Object().Path(), "' has no stage anchor (its first child)");
        co_return;
    }
    const TemplateRef& stageTemplate = stages[static_cast<std::size_t>(number - 1)];
    if (!stageTemplate || !stageTemplate->Root()) {
        Log::Error("World on '", Object().Path(), "': stage ", number, " has no template");
        co_return;
    }
    Scene& scene = *Object().GetScene();
    if (SceneObject* previous = currentStageObject.Get()) scene.Destroy(*previous);

    SceneObject& instance = scene.Instantiate(*stageTemplate, Vec3(0.0f), IdentityQuat());
    currentStageObject = &instance;
    loadedStageNumber = number;
    instance.GetTransform().SetParent(anchor, true);
    instance.GetTransform().SetLocalPosition(Vec3(0.0f));

    co_await NextFrame{};
    co_await WaitForSeconds(0.1f);

    currentStage = instance.GetComponent<Stage>();
    if (!currentStage) Log::Error("stage ", number, " ('", stageTemplate->Name(), "') has no Stage component");
    init.Invoke();
}

void World::Init() {
    if (Stage* stage = currentStage.Get()) stage->Init();
}

void World::Play() {
    if (Stage* stage = currentStage.Get()) stage->Play();
}

void World::Fail() {
    if (Stage* stage = currentStage.Get()) stage->Fail();
}

void World::Complete() {
    if (Stage* stage = currentStage.Get()) stage->Complete();
}

}  // namespace Game
