#pragma once
// One screen class's changes to a laid-out element: position, uniform scale,
// size and edge insets. A value of 0 leaves the laid-out value, so a layout
// fills in only what differs on that class (and cannot ask for exactly 0).

#include <string_view>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Quorvel::Standard {

struct ResolutionInfo {
    static void Describe(Engine::FieldList<ResolutionInfo>& f);

    /// Each non-zero component replaces that component of the position.
    Engine::Vec2 Pos{0.0f};
    /// The uniform local scale (x = y = z).
    float Scale = 0.0f;
    /// Each non-zero component replaces that component of the rectangle's size
    /// beyond its anchor span (its plain size when the anchors coincide).
    Engine::Vec2 Size{0.0f};
    /// x: the left inset, y: the right inset (RectExtensions::Left, Right).
    Engine::Vec2 OffsetHorizontal{0.0f};
    /// x: the top inset, y: the bottom inset (RectExtensions::Top, Bottom).
    Engine::Vec2 OffsetVertical{0.0f};

    /// Applies the settings in the order position, scale, size, insets (an
    /// inset after the size, so it wins along its axis). With `rect` the
    /// position is its anchored position; without one it is the local
    /// position's x and y (z becomes 0), and size and insets, which need a
    /// rectangle, are skipped with a warning naming `owner`.
    void ApplyTo(Engine::Transform& transform, Engine::RectTransform* rect, std::string_view owner) const;

    bool operator==(const ResolutionInfo&) const = default;
};

}  // namespace Quorvel::Standard
