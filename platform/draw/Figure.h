#pragma once
// A simple humanoid drawn from primitives (body, head, arms, legs, eyes) on
// its object, feet at the object's origin, facing the object's +Z. It is posed
// each frame from the Animator on the same object (its current state and the
// time in it; Idle without one) and casts a soft round shadow on the ground
// while it stands on it. Figures small on screen are drawn at lower detail,
// and without their eyes when these would be specks.

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/graphics/Color.h"
#include "platform/render/Renderable.h"

namespace Engine {

class Figure final : public Renderable {
public:
    static constexpr std::string_view TypeName = "Figure";

    Color color;
    /// Upright height in the object's units.
    float height;
    /// A turn of the drawing about the figure's middle (half its height up),
    /// such as a tumble; the object itself is not turned.
    Quat spin = IdentityQuat();

    static void Describe(FieldList<Figure>& f);

    /// Picks this figure's offset in the repeating motions.
    void Awake() override;
    void Collect(DrawList& list) override;

private:
    float cycleOffset = 0.0f;
};

}  // namespace Engine
