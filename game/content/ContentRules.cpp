/*
 * Collects every broken content rule as one text in a shared list instead of stopping at the
 * first. CheckGameContent loads the library's templates itself, while CheckLoadedContent looks
 * only at those already loaded. Both hand a template to CheckTemplate, which builds a RuleChecker
 * for it. The checker walks the object tree, runs the checks that fit the components it finds, and
 * adds the whole-scene checks when the template carries the scene's name.
 */
#include "game/content/ContentRules.h"

#include <functional>

#include "framework/services/IoGameManager.h"
#include "game/enemy/Enemy.h"
#include "game/flow/MainScene.h"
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

// The search runs without the `true` that CheckScene passes to its searches, so enemies that are
// switched off do not count towards the group's size.
int ActiveEnemies(const SceneObject& root) {
    std::vector<Enemy*> enemies;
    root.GetComponentsInChildren<Enemy>(enemies);
    return static_cast<int>(enemies.size());
}

// Visits a parent before its children, so an object's problems are listed ahead of those of its
// descendants. The recursion goes as deep as the hierarchy, and one `visit` is passed along by
// reference for the whole walk.
void Walk(const SceneObject& object, const std::function<void(const SceneObject&)>& visit) {
    visit(object);
    for (const Transform* child : object.GetTransform().Children()) Walk(child->Object(), visit);
}

// Checks one template at a time and appends to the caller's list. It keeps references to the file
// name and the list, so both must outlive it.
class RuleChecker {
public:
    RuleChecker(const std::string& file, std::vector<std::string>& problems) : file(file), problems(problems) {}

    // The stampede size is tested at the roots only, because a group is recognised by an
    // EnemyStampede at its template's root, which is also where CheckGenerator looks for it. The
    // other rules apply to objects at any depth.
    void Check(const Template& content) {
        for (const SceneObject* root : content.Roots()) {
            if (root->GetComponent<EnemyStampede>()) CheckStampede(*root);
            Walk(*root, [this](const SceneObject& object) { CheckObject(object); });
        }
    }

    // The game runs the scene through its MainScene and plays the stages of its World.
    void CheckScene(const Template& scene) {
        // The flags add up over all roots, so the World and the MainScene may sit under different
        // ones. The `true` lets the search find them on inactive objects too.
        bool hasWorld = false, hasConductor = false;
        for (const SceneObject* root : scene.Roots()) {
            hasWorld = hasWorld || root->GetComponentInChildren<World>(true);
            hasConductor = hasConductor || root->GetComponentInChildren<MainScene>(true);
        }
        // The two absences are reported separately, so a scene lacking both gives two texts. They
        // bypass Report because there is no object to name.
        if (!hasWorld) problems.push_back(file + ": the scene '" + scene.Name() + "' has no World (it holds the stages)");
        if (!hasConductor) problems.push_back(file + ": the scene '" + scene.Name() + "' has no MainScene (it runs the game)");
    }

private:
    void Report(const SceneObject& object, const std::string& problem) {
        problems.push_back(file + ": object '" + object.Path() + "': " + problem);
    }

    void CheckStampede(const SceneObject& root) {
        const int members = ActiveEnemies(root);
        // The size must match exactly: one enemy too many is reported just like one too few.
        if (members != EnemyGen::StampedeSize) {
            Report(root, "a stampede group must hold exactly " + std::to_string(EnemyGen::StampedeSize) + " enemies, this one holds " +
                             std::to_string(members));
        }
    }

    void CheckObject(const SceneObject& object) {
        if (const World* world = object.GetComponent<World>()) CheckWorld(object, *world);
        if (const MainScene* conductor = object.GetComponent<MainScene>()) {
            // Either missing reference gives the same single text, which names both.
            if (!conductor->world || !conductor->mainUI) Report(object, "the MainScene needs its world and its mainUI");
        }
        if (const Stage* stage = object.GetComponent<Stage>()) {
            if (!stage->playerCtrl) Report(object, "the Stage has no player (playerCtrl)");
            // The stage is won when as many enemies have fallen as its active generators put out.
            std::vector<EnemyGen*> generators;
            object.GetComponentsInChildren<EnemyGen>(generators);
            if (generators.empty()) Report(object, "the Stage has no active EnemyGen: with no enemies it can never be won");
        }
        // Independent of the Stage check above, so a generator is checked wherever it sits, also
        // in a template that has no Stage.
        if (const EnemyGen* gen = object.GetComponent<EnemyGen>()) CheckGenerator(object, *gen);
        // The identity lists come from packed texts, read when the manager wakes; the
        // problems name those files, so every copy of one manager reports the same ones.
        if (const auto* identities = object.GetComponent<Quorvel::Standard::IoGameManager>()) {
            for (std::string& problem : identities->ListProblems()) problems.push_back(std::move(problem));
        }
        // The hole excludes obstacles from the holed ground through their colliders.
        if (object.Layer() == Layers::Obstacles && !object.GetComponent<Collider>()) {
            Report(object, "an object on the layer \"Obstacles\" needs a collider");
        }
    }

    // The checks do not exclude one another: a World with neither an anchor nor stages gives two
    // problems. With an empty list the loop has nothing to visit.
    void CheckWorld(const SceneObject& object, const World& world) {
        if (object.GetTransform().ChildCount() == 0) Report(object, "the World has no stage anchor (it needs a first child)");
        if (world.stages.empty()) Report(object, "the World has no stages");
        for (std::size_t i = 0; i < world.stages.size(); ++i) {
            const TemplateRef& stage = world.stages[i];
            // Stages are numbered from 1 in the texts, so index 0 is reported as "stage 1 of the
            // World".
            const std::string number = "stage " + std::to_string(i + 1) + " of the World";
            // The order matters: the reference is tested before its root and the root before its
            // component, so nothing empty is dereferenced.
            if (!stage) {
                Report(object, number + " names no template");
            } else if (!stage->Root() || !stage->Root()->GetComponent<Stage>()) {
                Report(object, number + " ('" + stage->Name() + "') is no stage (no Stage at its root)");
            }
        }
    }

    // Only the template that the generator's mode uses is checked. With `enemyStampede` set, a
    // missing `enemyTemplate` is no problem, and without it the stampede template is not looked
    // at. The number of enemies in a stampede group is not checked here but by CheckStampede, when
    // the group's own template is checked.
    void CheckGenerator(const SceneObject& object, const EnemyGen& gen) {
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

// `file` is a local that the checker refers to, so it is declared first and lives longer. The
// scene rules depend on the name alone; any other template may lack a World and a MainScene
// without a report.
void CheckTemplate(const ContentLibrary& library, const std::string& name, const Template& content, const std::string& sceneName,
                   std::vector<std::string>& problems) {
    const std::string file = library.FileOf(name).string();
    RuleChecker checker(file, problems);
    checker.Check(content);
    if (name == sceneName) checker.CheckScene(content);
}

}  // namespace

// Tests the causes from the broadest to the narrowest, so the text names the first thing to put
// right: an unreadable folder, then an empty one, then the one missing file. For the scene "Game"
// the last case names Game.json.
std::string SceneAbsence(const ContentLibrary& library, const std::string& sceneName) {
    if (library.Has(sceneName)) return {};
    if (!library.FolderError().empty()) return library.FolderError();
    const std::string folder = library.Root().string();
    if (library.Names().empty()) return folder + ": the content folder holds no content files (*.json)";
    return folder + ": no scene '" + sceneName + "' (" + sceneName + ".json), the one the game starts from";
}

// The loading errors from Validate come first in the list, then a missing scene, then the rule
// violations template by template. A missing scene does not end the check; the other templates are
// still examined.
std::vector<std::string> CheckGameContent(ContentLibrary& library, const std::string& sceneName) {
    std::vector<std::string> problems = library.Validate();
    // An unreadable folder is reported by Validate already.
    if (library.FolderError().empty()) {
        if (std::string absent = SceneAbsence(library, sceneName); !absent.empty()) problems.push_back(std::move(absent));
    }
    for (const std::string& name : library.Names()) {
        Result<TemplateRef> loaded = library.Get(name);
        if (!loaded) continue;  // already reported by Validate
        CheckTemplate(library, name, *loaded.Value(), sceneName, problems);
    }
    return problems;
}

// Loads nothing, as the const library shows, and reports neither loading errors nor an absent
// scene: the scene rules run only if `sceneName` is among the loaded templates.
std::vector<std::string> CheckLoadedContent(const ContentLibrary& library, const std::string& sceneName) {
    std::vector<std::string> problems;
    for (const auto& [name, content] : library.Loaded()) CheckTemplate(library, name, *content, sceneName, problems);
    return problems;
}

}  // namespace Game
