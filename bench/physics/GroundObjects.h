#pragma once
// The two grounds of the benchmarks as scene objects: the plain box and the
// outline polygon with the mesh collider that takes its holed mesh, re-cut
// compactly as the game's holed grounds are.

#include "bench/physics/GroundScenario.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PolygonCollider2D.h"

namespace Bench {

struct GroundObjects {
    Engine::BoxCollider* plain;
    Engine::PolygonCollider2D* polygon;
    Engine::MeshCollider* holed;
};

/// Creates both grounds; the polygon has the outline as path 0 and room for the hole as path 1.
inline GroundObjects CreateGrounds(Engine::Scene& scene) {
    using namespace Engine;
    GroundObjects grounds{};
    grounds.plain = scene.CreateObject("Ground").AddComponent<BoxCollider>();
    grounds.plain->SetSize(Vec3(12, 1, 40));
    grounds.plain->GetTransform().SetPosition(Vec3(0, -0.5f, 20));
    grounds.polygon = scene.CreateObject("GroundOutline").AddComponent<PolygonCollider2D>();
    grounds.polygon->SetPlane(PolygonPlane::XZ);
    grounds.polygon->SetPathCount(2);
    grounds.polygon->SetPath(0, Outline());
    grounds.holed = scene.CreateObject("HoledGround").AddComponent<MeshCollider>();
    grounds.holed->SetCompactFlat(true);
    return grounds;
}

}  // namespace Bench
