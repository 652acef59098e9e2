// One physics step of the game's worst crowd through the engine: 300 running
// boxes, each a Rigidbody with a BoxCollider moved every step through the
// Rigidbody, on a plain box ground and a holed mesh ground, with three trigger
// volumes whose components count the contacts they hear. The argument is the
// Bench::Grounds case: both grounds (0), one by column (1), or one swapped by
// the hole's trigger through per-pair ignoring, as the game does (2).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/physics/GroundObjects.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace Engine;

class ContactCounter : public Component {
public:
    static constexpr std::string_view TypeName = "BenchContactCounter";
    void OnTriggerEnter(Collider&) override { ++count; }
    void OnTriggerStay(Collider&) override { ++count; }
    void OnTriggerExit(Collider&) override { ++count; }
    long count = 0;
};

// What the game's hole does: inside its trigger a collider stands on the holed
// mesh only, after leaving it on the plain ground only.
class HoleSwap : public Component {
public:
    static constexpr std::string_view TypeName = "BenchHoleSwap";
    void OnTriggerEnter(Collider& other) override {
        world->IgnoreCollision(other, *plain);
        world->IgnoreCollision(other, *holed, false);
    }
    void OnTriggerExit(Collider& other) override {
        world->IgnoreCollision(other, *plain, false);
        world->IgnoreCollision(other, *holed);
    }
    PhysicsWorld* world = nullptr;
    Collider* plain = nullptr;
    Collider* holed = nullptr;
};

void BM_PhysicsStep300Boxes(benchmark::State& state) {
    const auto grounds = Bench::Grounds(state.range(0));
    Scene scene;
    PhysicsWorld world;
    ProvidedService<PhysicsWorld> provideWorld(scene.Context(), world);

    const Bench::GroundObjects ground = Bench::CreateGrounds(scene);
    BoxCollider* plain = ground.plain;
    PolygonCollider2D* polygon = ground.polygon;
    MeshCollider* holed = ground.holed;
    polygon->SetPath(1, Bench::Hole(32));
    holed->SetSharedMesh(polygon->CreateMesh(true, true));

    std::vector<ContactCounter*> counters;
    for (const Bench::Volume& volume : Bench::Triggers) {
        SceneObject& object = scene.CreateObject("Trigger");
        object.GetTransform().SetPosition(volume.centre);
        auto* box = object.AddComponent<BoxCollider>();
        box->SetSize(volume.size);
        box->SetIsTrigger(true);
        counters.push_back(object.AddComponent<ContactCounter>());
    }
    if (grounds == Bench::Grounds::ByHoleTrigger) {
        auto* swap = counters.front()->Object().AddComponent<HoleSwap>();
        swap->world = &world;
        swap->plain = plain;
        swap->holed = holed;
    }

    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < Bench::BoxCount; ++i) {
        SceneObject& object = scene.CreateObject("Box");
        object.GetTransform().SetPosition(Bench::BoxStart(i));
        auto* body = object.AddComponent<Rigidbody>();
        auto* box = object.AddComponent<BoxCollider>();
        box->SetSize(Bench::BoxSize);
        if (grounds == Bench::Grounds::ByColumn) world.IgnoreCollision(*box, Bench::OnHoledGround(i) ? static_cast<Collider&>(*plain) : *holed);
        bodies.push_back(body);
    }

    const auto run = [&] {
        for (Rigidbody* body : bodies) {
            bool wrapped = false;
            body->SetPosition(Bench::NextPosition(body->Position(), wrapped));
            if (wrapped) body->SetVelocity(Vec3(0.0f));
        }
        world.Step(Bench::StepSeconds);
    };
    for (int i = 0; i < Bench::SettlingSteps; ++i) run();
    for (auto _ : state) run();

    long contacts = 0;
    for (const ContactCounter* c : counters) contacts += c->count;
    state.counters["contactsPerStep"] = double(contacts) / double(state.iterations() + Bench::SettlingSteps);
}
BENCHMARK(BM_PhysicsStep300Boxes)->ArgName("grounds")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
