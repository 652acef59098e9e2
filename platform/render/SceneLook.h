#pragma once
// How a scene's 3D view looks as a whole: a sky drawn behind everything as a
// gradient from `skyTop` at the top of the picture to `skyHorizon` at the
// camera's horizon line (and below it), distance fog that blends surfaces
// towards `fogColor` between `fogStart` and `fogEnd` metres from the camera,
// one directional light and a hemisphere ambient: `ambientSky` lights
// surfaces facing up, `ambientGround` those facing down, blended in between.
// The renderer uses the first active, enabled SceneLook of the scene; without
// one it clears to the camera's background colour, draws no fog and lights
// as the defaults below do (SceneLighting's plain look). With the defaults a
// surface facing straight up shows exactly its own colour.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/graphics/Color.h"
#include "platform/render/SceneLighting.h"

namespace Engine {

class EngineContext;

class SceneLook final : public Component {
public:
    static constexpr std::string_view TypeName = "SceneLook";

    Color skyTop;
    Color skyHorizon;
    /// Clear by default, which stands for the horizon's colour (whatever it
    /// is set to), so that far surfaces fade into the sky.
    Color fogColor;
    /// Distances from the camera (metres) where the fog starts and where it hides everything.
    float fogStart;
    float fogEnd;
    /// Points towards the light; need not be of unit length.
    Vec3 lightDirection;
    Color lightColor;
    Color ambientSky;
    Color ambientGround;

    static void Describe(FieldList<SceneLook>& f);

    /// The first active, enabled SceneLook of `context`; nullptr when none.
    [[nodiscard]] static const SceneLook* ActiveOf(const EngineContext& context);

    /// The light and fog the scene pass draws with.
    SceneLighting Lighting() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
