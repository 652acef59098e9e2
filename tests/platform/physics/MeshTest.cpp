/*
 * Checks how the live mesh count follows shared handles and explicit destruction, and which way
 * computed normals point. Counts are compared with a reading taken at the start, so meshes that
 * other tests still hold do not matter.
 */
#include <gtest/gtest.h>

#include "platform/physics/Mesh.h"

using namespace Engine;

TEST(Mesh, LiveCountFollowsCreationAndDestruction) {
    const int before = Mesh::LiveCount();
    MeshHandle kept = Mesh::Create({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0)}, {{0, 1, 2}});
    {
        MeshHandle released = Mesh::Create({}, {});
        EXPECT_EQ(Mesh::LiveCount(), before + 2);
    }
    EXPECT_EQ(Mesh::LiveCount(), before + 1);

    MeshHandle holder = kept;
    kept->Destroy();
    EXPECT_EQ(Mesh::LiveCount(), before) << "Destroy frees the mesh while handles still exist";
    EXPECT_TRUE(holder->IsDestroyed());
    EXPECT_TRUE(holder->Vertices().empty());
    // Destroying again and then dropping both handles must not lower the count a second time.
    holder->Destroy();
    holder.reset();
    kept.reset();
    EXPECT_EQ(Mesh::LiveCount(), before);
}

TEST(Mesh, NormalsFaceTheCounterClockwiseSide) {
    // Two triangles of a unit square in the x-z plane, counter-clockwise seen from above.
    MeshHandle mesh = Mesh::Create({Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, 0)}, {{0, 1, 2}, {0, 2, 3}});
    ASSERT_EQ(mesh->Normals().size(), 4u);
    for (const Vec3& n : mesh->Normals()) EXPECT_EQ(n, Vec3(0, 1, 0));
}
