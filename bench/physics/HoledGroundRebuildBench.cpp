// Cost of one hole move in the game: write the hole path into the ground
// polygon, tessellate, build the Bullet mesh shape and swap it into the
// collider, destroying the previous mesh.

#include <benchmark/benchmark.h>

#include "bench/physics/GroundObjects.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"

namespace {

using namespace Engine;

void BM_HoledGroundRebuild(benchmark::State& state) {
    const int sides = int(state.range(0));
    Scene scene;
    PhysicsWorld world;
    ProvidedService<PhysicsWorld> provideWorld(scene.Context(), world);
    const Bench::GroundObjects grounds = Bench::CreateGrounds(scene);
    PolygonCollider2D* polygon = grounds.polygon;
    MeshCollider* holed = grounds.holed;
    // Two hole sizes, alternated, so every rebuild sees a changed path.
    const std::vector<Vec2> holes[2] = {Bench::Hole(sides, 1.0f), Bench::Hole(sides, 1.1f)};

    MeshHandle generated;
    int turn = 0;
    for (auto _ : state) {
        polygon->SetPath(1, holes[turn ^= 1]);
        if (generated) generated->Destroy();
        generated = polygon->CreateMesh(true, true);
        holed->SetSharedMesh(generated);
    }
    state.counters["triangles"] = double(generated->Triangles().size());
    state.counters["liveMeshes"] = double(Mesh::LiveCount());
}
BENCHMARK(BM_HoledGroundRebuild)->Arg(32)->Arg(128)->Unit(benchmark::kMicrosecond);

}  // namespace
