#pragma once
// A capsule collider: a cylinder of `radius` capped by two half spheres,
// `height` from end to end along `direction` (see RoundCollider for centre and
// scaling). A height below twice the radius gives a sphere.

#include "platform/physics/RoundCollider.h"

namespace Engine {

class CapsuleCollider final : public RoundCollider {
public:
    static constexpr std::string_view TypeName = "CapsuleCollider";

    ColliderKind Kind() const override { return ColliderKind::Capsule; }

    static void Describe(FieldList<CapsuleCollider>& f) { f.Base<RoundCollider>(); }
};

}  // namespace Engine
