#pragma once
// A cylinder collider: flat round ends of `radius`, `height` apart along
// `direction` (see RoundCollider for centre and scaling).

#include "platform/physics/RoundCollider.h"

namespace Engine {

class CylinderCollider final : public RoundCollider {
public:
    static constexpr std::string_view TypeName = "CylinderCollider";

    ColliderKind Kind() const override { return ColliderKind::Cylinder; }

    static void Describe(FieldList<CylinderCollider>& f) { f.Base<RoundCollider>(); }
};

}  // namespace Engine
