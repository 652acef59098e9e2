#pragma once
// Pieces thrown from its object: on activation it throws `count` small pieces
// upward and outward from the object's position; they spin, slow down in the
// air, fall with `gravity` and live about `lifetime` seconds. A looping burst
// (confetti) throws each piece again at the end of its life, so it keeps going
// until the object is hidden; a single burst (dust where a shot lands, a pop)
// throws each piece once and, with `destroyWhenDone`, removes its object when
// the last piece is gone. Motion follows scaled game time.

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
    /// Air drag, per second: how fast the pieces lose their speed.
    float drag;
    /// Sideways reach of the launch directions against their upward part (1: up to 45 degrees).
    float spread;
    /// Size of the largest piece, units; each piece is 60 to 100 % of it.
    Vec3 pieceSize;
    /// Throws each piece again at the end of its life.
    bool loop;
    /// A single burst removes its object once every piece is gone.
    bool destroyWhenDone;

    static void Describe(FieldList<ParticleBurst>& f);

    void Awake() override;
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
        float size = 1.0f;        // share of pieceSize
        std::size_t colorIndex = 0;
    };
    /// The live pieces, in world space.
    const std::vector<Particle>& Particles() const { return particles; }

private:
    void Launch(Particle& particle, std::size_t index);

    std::vector<Particle> particles;
    /// Seeded afresh for each burst, so that no two bursts look the same.
    Random random{0x5EEDu};
};

}  // namespace Engine
