/*
 * Assembles stage templates in code, from the inside out: a runner first, then a stampede group
 * made of copies of it, then a stage whose generators point to both. Every call builds its own
 * runner and group, which the generators of that one stage share.
 */
#include "tests/game/common/StageTemplates.h"

#include <memory>
#include <string>

#include "game/enemy/Enemy.h"
#include "game/stage/EnemyGen.h"
#include "game/stage/EnemyStampede.h"
#include "game/stage/Stage.h"
#include "platform/animation/Animator.h"

namespace Testing {

using namespace Engine;
using namespace Game;

namespace {

TemplateRef RunnerTemplate() {
    auto runner = std::make_shared<Template>("Runner");
    SceneObject& root = runner->CreateObject("Runner");
    root.SetTag("Enemy");
    root.AddComponent<Animator>();
    root.AddComponent<Enemy>();
    return runner;
}

// Members four abreast, each facing the group's back: the group is turned
// toward its target, and the members with it.
TemplateRef StampedeTemplate(const TemplateRef& runner) {
    auto group = std::make_shared<Template>("Stampede");
    SceneObject& root = group->CreateObject("Stampede");
    root.AddComponent<EnemyStampede>();
    for (int i = 0; i < EnemyGen::StampedeSize; ++i) {
        SceneObject& member = group->CopyObject(*runner->Root(), &root);
        // Integer division gives the row and the remainder the place in it: member 5 stands at x =
        // 1, z = 1. In a group of 11 the last, member 10, stands at x = 2, z = 2, so the third row
        // holds three.
        member.GetTransform().SetLocalPosition({static_cast<float>(i % 4), 0.0f, static_cast<float>(i / 4)});
        member.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    }
    return group;
}

}  // namespace

TemplateRef StageTemplate(const std::string& name, std::initializer_list<GeneratorSetup> gens) {
    TemplateRef runner = RunnerTemplate();
    TemplateRef group = StampedeTemplate(runner);
    auto stage = std::make_shared<Template>(name);
    SceneObject& root = stage->CreateObject(name);
    root.AddComponent<Stage>();
    int i = 0;
    for (const GeneratorSetup& setup : gens) {
        // The count is raised here, before the position uses it: the second generator is Gen2 at x
        // = 6.
        SceneObject& object = stage->CreateObject("Gen" + std::to_string(++i), &root);
        object.GetTransform().SetLocalPosition({static_cast<float>(i * 3), 0.0f, 20.0f});
        EnemyGen* gen = object.AddComponent<EnemyGen>();
        gen->enemyCount = setup.count;
        gen->enemyStampede = setup.stampede;
        // Both templates are set whatever the kind, so the setup's stampede flag alone tells the
        // generators apart.
        gen->enemyTemplate = runner;
        gen->enemyStampedeTemplate = group;
        gen->delayTime = setup.delay;
        gen->intervalTime = 0.5f;
        object.SetActive(setup.active);
    }
    return stage;
}

}  // namespace Testing
