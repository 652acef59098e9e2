// The final-state hash: the same game gives the same hash; a body that moves
// or a saved value that changes gives another.

#include "game/session/StateHash.h"

#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "tests/game/common/SessionFixture.h"

using namespace Engine;
using namespace Game;

namespace {

class StateHashTest : public Testing::SessionFixture {};

TEST_F(StateHashTest, FollowsTheBodiesAndTheSavedData) {
    const std::uint64_t start = StateHash(*session);
    EXPECT_EQ(StateHash(*session), start);
    EXPECT_EQ(StateHashText(0x00ab).size(), 16u);

    const std::vector<Collider*> bodies = session->GetScene().FindObjectsOfType<Collider>(true);
    ASSERT_FALSE(bodies.empty());
    Transform& moved = bodies.back()->GetTransform();
    const Vec3 was = moved.LocalPosition();
    moved.SetLocalPosition(was + Vec3(0.0f, 0.0f, 0.001f));
    EXPECT_NE(StateHash(*session), start);
    moved.SetLocalPosition(was);
    EXPECT_EQ(StateHash(*session), start);

    session->Store()->SetInt("state-hash-test", 1);
    const std::uint64_t saved = StateHash(*session);
    EXPECT_NE(saved, start);
    session->Store()->SetString("state-hash-test", "1");
    EXPECT_NE(StateHash(*session), saved) << "the same digit as a text is another value";
}

}  // namespace
