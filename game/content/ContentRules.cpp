#include "game/content/ContentRules.h"

#include <functional>

#include "game/enemy/Enemy.h"
#include "game/flow/World.h"
#include "game/player/PlayerCtrl.h"
#include "game/stage/EnemyGen.h"
#include "game/stage/EnemyStampede.h"
#include "game/stage/Stage.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Layers.h"
#include "platform/physics/Collider.h"

namespace Game {

using namespace Engine;

namespace {

int ActiveEnemies(const SceneObject& root) {
    std::vector<Enemy*> enemies;
    root.GetComponentsInChildren<Enemy>(enemies);
    return static_cast<int>(enemies.size());
}

void Walk(const SceneObject& object, const std::function<void(const SceneObject&)>& visit) {
    visit(object);
    for (const Transform* child : object.GetTransform().Children()) Walk(child->Object(), visit);
}

class RuleChecker {
public:
    RuleChecker(const std::string& file, std::vector<std::string>& problems) : file(file), problems(problems) {}

    void Check(const Template& content) {
        for (const SceneObject* root : content.Roots()) {
            if (root->GetComponent<EnemyStampede>()) CheckStampede(*root);
            Walk(*root, [this](const SceneObject& object) { CheckObject(object); });
        }
    }

private:
    void Report(const SceneObject& object, const std::string& problem) {
        problems.push_back(file + ": object '" + object.Path() + "': " + problem);
    }

    void CheckStampede(const SceneObject& root) {
        const int members = ActiveEnemies(root);
        if (members != EnemyGen::StampedeSize) {
            Report(root, "a stampede group must hold exactly " + std::to_string(EnemyGen::StampedeSize) + " enemies, this one holds " +
                             std::to_string(members));
        }
    }

    void CheckObject(const SceneObject& object) {
        if (const World* world = object.GetComponent<World>()) {
            if (object.GetTransform().ChildCount() == 0) Report(object, "the World has no stage anchor (it needs a first child)");
            if (world->stages.empty()) Report(object, "the World has no stages");
            for (std::size_t i = 0; i < world->stages.size(); ++i) {
                if (!world->stages[i]) Report(object, "stage " + std::to_string(i + 1) + " of the World names no template");
            }
        }
        if (const Stage* stage = object.GetComponent<Stage>()) {
            if (!stage->playerCtrl) Report(object, "the Stage has no player (playerCtrl)");
        }
        if (const EnemyGen* gen = object.GetComponent<EnemyGen>()) CheckGenerator(object, *gen);
        // The hole excludes obstacles from the holed ground through their colliders.
        if (object.Layer() == Layers::Obstacles && !object.GetComponent<Collider>()) {
            Report(object, "an object on the layer \"Obstacles\" needs a collider");
        }
    }

    void CheckGenerator(const SceneObject& object, const EnemyGen& gen) {
        if (gen.enemyCount < 1) {
            Report(object, "EnemyGen enemyCount must be at least 1, got " + std::to_string(gen.enemyCount));
        }
        if (gen.enemyStampede) {
            if (!gen.enemyStampedeTemplate) {
                Report(object, "a stampede EnemyGen needs its enemyStampedeTemplate");
            } else if (!gen.enemyStampedeTemplate->Root() || !gen.enemyStampedeTemplate->Root()->GetComponent<EnemyStampede>()) {
                Report(object, "template '" + gen.enemyStampedeTemplate->Name() + "' is no stampede group (no EnemyStampede at its root)");
            }
        } else if (!gen.enemyTemplate) {
            Report(object, "an EnemyGen needs its enemyTemplate");
        } else if (!gen.enemyTemplate->Root() || !gen.enemyTemplate->Root()->GetComponent<Enemy>()) {
            Report(object, "template '" + gen.enemyTemplate->Name() + "' is no enemy (no Enemy at its root)");
        }
    }

    const std::string& file;
    std::vector<std::string>& problems;
};

}  // namespace

std::vector<std::string> CheckGameContent(ContentLibrary& library) {
    std::vector<std::string> problems = library.Validate();
    for (const std::string& name : library.Names()) {
        Result<TemplateRef> loaded = library.Get(name);
        if (!loaded) continue;  // already reported by Validate
        RuleChecker(library.FileOf(name).string(), problems).Check(*loaded.Value());
    }
    return problems;
}

}  // namespace Game
