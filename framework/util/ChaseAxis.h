#pragma once
// The axes on which a chasing camera follows its target. In content:
// { "X": true, "Y": false, "Z": true }; an axis left out is not followed.

#include "platform/core/Fields.h"

namespace Quorvel::Standard {

struct ChaseAxis {
    ChaseAxis(bool x = false, bool y = false, bool z = false) : X(x), Y(y), Z(z) {}

    /// Follow the target's x.
    bool X;
    /// Follow the target's y.
    bool Y;
    /// Follow the target's z.
    bool Z;

    static void Describe(Engine::FieldList<ChaseAxis>& f) {
        f.Field("X", &ChaseAxis::X, false);
        f.Field("Y", &ChaseAxis::Y, false);
        f.Field("Z", &ChaseAxis::Z, false);
    }
};

}  // namespace Quorvel::Standard
