/*
 * Hands SoundRecipe, as a type alone, to the RegisterComponent template.
 */
#include "platform/media/RegisterMediaComponents.h"

#include "platform/media/synth/SoundRecipe.h"

namespace Engine {

void RegisterMediaComponents() { RegisterComponent<SoundRecipe>(); }

}  // namespace Engine
