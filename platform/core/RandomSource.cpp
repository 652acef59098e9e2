/*
 * Sends each game-rule draw to the active context's source when it provides one, otherwise to the
 * process-wide generator, and answers an empty range without drawing.
 */
#include "platform/core/RandomSource.h"

#include "platform/core/EngineContext.h"
#include "platform/core/Random.h"

namespace Engine {

int RandomSource::Draw(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    if (const EngineContext* context = EngineContext::Active()) {
        if (RandomSource* source = context->Find<RandomSource>()) return source->Range(minInclusive, maxExclusive);
    }
    return Random::Shared().Range(minInclusive, maxExclusive);
}

}  // namespace Engine
