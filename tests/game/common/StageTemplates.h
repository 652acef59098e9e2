#pragma once
// Small stage templates built in code: stages of generators with no player
// (so every unit is aimed at the origin) whose runners have no bodies (they
// neither fall nor collide), single or in stampede groups of 11.

#include <initializer_list>
#include <string>

#include "platform/core/Template.h"

namespace Testing {

/// One generator of a stage. The generators stand at x = 3, 6, 9 ... and
/// z = 20 and put out a unit every 0.5 s after their delay.
struct GeneratorSetup {
    int count;
    bool stampede;
    bool active = true;
    float delay = 0.0f;
};

/// A stage named `name` with a generator for each of `gens`.
Engine::TemplateRef StageTemplate(const std::string& name, std::initializer_list<GeneratorSetup> gens);

}  // namespace Testing
