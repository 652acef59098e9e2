/*
 * Simulates a burst of small spinning boxes in world space. OnEnable launches the whole set,
 * Update ages and moves it, and Collect draws one box per piece. Looping pieces are relaunched in
 * place, while a single burst shrinks until it is empty and may then destroy its object. Disabling
 * drops the pieces, so enabling again starts a fresh burst.
 */
#include "platform/draw/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/DrawList.h"

namespace Engine {
namespace {

const std::vector<Color>& DefaultColors() {
    static const std::vector<Color> colors{{1.0f, 0.84f, 0.2f}, {0.96f, 0.3f, 0.42f}, {0.3f, 0.75f, 1.0f},
                                           {0.45f, 0.9f, 0.4f}, {0.78f, 0.45f, 1.0f}, {1.0f, 0.55f, 0.15f}};
    return colors;
}

}  // namespace

void ParticleBurst::Describe(FieldList<ParticleBurst>& f) {
    f.Field("colors", &ParticleBurst::colors);
    f.Field("count", &ParticleBurst::count, 80).Range(0, 10000);
    f.Field("speed", &ParticleBurst::speed, 6.0f).Range(0.0f, 1000.0f);
    f.Field("lifetime", &ParticleBurst::lifetime, 1.5f).Range(0.01f, 60.0f);
    f.Field("gravity", &ParticleBurst::gravity, 9.0f).Range(-1000.0f, 1000.0f);
    // The defaults float paper confetti down slowly.
    f.Field("drag", &ParticleBurst::drag, 1.4f).Range(0.0f, 100.0f);
    f.Field("spread", &ParticleBurst::spread, 0.8f).Range(0.0f, 20.0f);
    f.Field("pieceSize", &ParticleBurst::pieceSize, Vec3(0.16f, 0.02f, 0.1f));
    f.Field("loop", &ParticleBurst::loop, true);
    f.Field("destroyWhenDone", &ParticleBurst::destroyWhenDone, false);
}

void ParticleBurst::Awake() {
    static std::uint64_t bursts = 0;
    // The counter is shared by all bursts, so each one woken gets the next seed and its own
    // sequence of throws.
    random.Seed(0x5EEDu + bursts++);
}

void ParticleBurst::OnEnable() {
    particles.assign(static_cast<std::size_t>(std::max(0, count)), Particle{});
    for (std::size_t i = 0; i < particles.size(); ++i) Launch(particles[i], i);
}

void ParticleBurst::OnDisable() { particles.clear(); }

void ParticleBurst::Launch(Particle& p, std::size_t index) {
    p.position = GetTransform().Position();
    // The upward part is at least 0.7, so the vector can be normalized even with a spread of 0.
    // The spin axis below keeps its y at 0.2 or more for the same reason.
    const Vec3 direction(random.Range(-spread, spread), random.Range(0.7f, 1.3f), random.Range(-spread, spread));
    p.velocity = glm::normalize(direction) * speed * random.Range(0.55f, 1.0f);
    p.spinAxis = glm::normalize(Vec3(random.Range(-1.0f, 1.0f), random.Range(0.2f, 1.0f), random.Range(-1.0f, 1.0f)));
    p.angle = random.Range(0.0f, 360.0f);
    p.spinRate = random.Range(240.0f, 720.0f);
    p.age = 0.0f;
    p.life = std::max(0.05f, lifetime) * random.Range(0.7f, 1.0f);
    p.size = random.Range(0.6f, 1.0f);
    p.colorIndex = index;
}

void ParticleBurst::Update() {
    const float dt = Time::DeltaTime();
    // Exponential decay makes the drag independent of frame length: at drag 1.4, one step of 0.5 s
    // keeps about 0.497 of the velocity, and two steps of 0.25 s keep 0.705 each, the same
    // product.
    const float keep = std::exp(-drag * dt);
    for (std::size_t i = 0; i < particles.size(); ++i) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.life) {
            if (loop) Launch(p, i);
            // A relaunched piece stays at its start until the next frame; an expired piece of a
            // single burst waits for the erase below.
            continue;
        }
        p.velocity.y -= gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.angle += p.spinRate * dt;
    }
    if (loop) return;
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
    // Comes last, after the loop over the pieces is finished. A single burst with a count of 0 is
    // empty from the start and so removes its object on the first update.
    if (particles.empty() && destroyWhenDone) Object().GetScene()->Destroy(Object());
}

void ParticleBurst::Collect(DrawList& list) {
    const std::vector<Color>& palette = colors.empty() ? DefaultColors() : colors;
    for (const Particle& p : particles) {
        Mat4 model = glm::translate(Mat4(1.0f), p.position);
        model = glm::rotate(model, p.angle * Deg2Rad, p.spinAxis);
        // The scale applies first, then the spin about the piece's own centre, then the move. The
        // stored index keeps a piece's colour when erasing shifts its place, and wraps round the
        // palette: with six colours, index 7 takes the second.
        list.Add(Primitive::Box, glm::scale(model, pieceSize * p.size), palette[p.colorIndex % palette.size()]);
    }
}

}  // namespace Engine
