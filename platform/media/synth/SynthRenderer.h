#pragma once
// Renders a SoundRecipe into mono samples in -1..1. The noise is a fixed
// pseudo-random sequence, so a recipe always renders to the same samples.

#include <vector>

#include "platform/media/synth/SoundRecipe.h"

namespace Engine {

/// recipe.duration seconds at `sampleRate` samples per second (> 0).
std::vector<float> RenderRecipe(const SoundRecipe& recipe, int sampleRate);

}  // namespace Engine
