#pragma once
// Confetti around its object while the object is active: on activation it
// throws `count` small flat pieces upward and outward from the object's
// position; they spin, slow down in the air, fall with `gravity` and, at the
// end of their life, are thrown again, so the burst keeps going until the
// object is hidden. Motion follows scaled game time.

#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Random.h"
#include "platform/graphics/Color.h"
#include "platform/render/Renderable.h"

namespace Engine {

class ParticleBurst final : public Renderable {
public:
    static constexpr std::string_view TypeName = "ParticleBurst";

    /// Colours of the pieces, used in turn; empty means a bright default set.
    std::vector<Color> colors;
    int count;
    /// Launch speed, units per second.
    float speed;
    /// Seconds a piece lives before it is thrown again.
    float lifetime;
    /// Downward acceleration, units per second squared.
    float gravity;

    static void Describe(FieldList<ParticleBurst>& f);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Collect(DrawList& list) override;

    struct Particle {
        Vec3 position{0.0f};
        Vec3 velocity{0.0f};
        Vec3 spinAxis{0.0f, 1.0f, 0.0f};
        float angle = 0.0f;       // degrees
        float spinRate = 0.0f;    // degrees per second
        float age = 0.0f;         // seconds
        float life = 1.0f;        // seconds
        std::size_t colorIndex = 0;
    };
    /// The live pieces, in world space.
    const std::vector<Particle>& Particles() const { return particles; }

private:
    void Launch(Particle& particle, std::size_t index);

    std::vector<Particle> particles;
    Random random{0x5EEDu};
};

}  // namespace Engine
