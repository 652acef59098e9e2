/*
 * Checks the enter, stay and exit events that triggers report. A fixed trigger volume and
 * gravity-free walkers each carry a recorder, so a test can compare what both sides of a contact
 * heard. Contacts are ended by moving, disabling, deactivating or destroying either side, also
 * from inside a callback, and the recorded events are then counted. Walkers are placed straight
 * into the volume where the way in does not matter.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/core/SceneObject.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

using namespace Engine;
using Testing::TriggerRecorder;

namespace {

// A 2 x 1 x 2 trigger volume at the origin, and a body without gravity that
// records what its own object hears.
class Triggers : public Testing::PhysicsFixture {
protected:
    Triggers() : trigger(TriggerBox("Trigger", Vec3(0, 0.5f, 0), Vec3(2, 1, 2))) {}

    Rigidbody& Walker(const std::string& name, const Vec3& start) {
        Rigidbody& body = DynamicBox(name, start, Vec3(0.5f));
        // Without gravity the body stays where a test puts it, so contacts change through the
        // test's own actions.
        body.SetUseGravity(false);
        body.Object().AddComponent<TriggerRecorder>();
        return body;
    }
    // Dereferences the result, so the object must carry a TriggerRecorder.
    static TriggerRecorder& Heard(Component& c) { return *c.GetComponent<TriggerRecorder>(); }

    BoxCollider& trigger;
};

// On any contact, disables all its targets, as the player disables its own
// collider on a deadly contact.
class DisableOnEnter : public Component {
public:
    static constexpr std::string_view TypeName = "TestDisableOnEnter";
    void OnTriggerEnter(Collider&) override {
        for (Collider* target : targets) target->SetEnabled(false);
    }
    // Plain pointers, not owned: the colliders must still exist when a contact begins.
    std::vector<Collider*> targets;
};

// Destroys whatever enters its trigger on the spot.
class DestroyOnEnter : public Component {
public:
    static constexpr std::string_view TypeName = "TestDestroyOnEnter";
    // The other object is gone after this call, so nothing may touch `other` afterwards.
    void OnTriggerEnter(Collider& other) override { other.Object().GetScene()->DestroyImmediate(other.Object()); }
};

}  // namespace

TEST_F(Triggers, BodyWalkingThroughBeginsStaysAndEndsOnceOnBothObjects) {
    Rigidbody& walker = Walker("Walker", Vec3(-3, 0.5f, 0));
    // The walker touches the volume while its centre is between x = -1.25 and 1.25, the volume's
    // half width of 1 plus its own 0.25. Ending beyond x = 3 proves that it has left again.
    walker.SetVelocity(Vec3(3, 0, 0));
    Steps(120);
    ASSERT_GT(walker.Position().x, 3.0f);
    for (TriggerRecorder* heard : {&Heard(trigger), &Heard(walker)}) {
        EXPECT_EQ(heard->Count("enter"), 1);
        EXPECT_EQ(heard->Count("exit"), 1);
        EXPECT_GT(heard->Count("stay"), 5);
        EXPECT_TRUE(heard->events.front().starts_with("enter"));
        EXPECT_TRUE(heard->events.back().starts_with("exit"));
    }
    // An event is its kind followed by the name of the other object, so each side names its
    // partner.
    EXPECT_EQ(Heard(trigger).events.front(), "enter Walker");
    EXPECT_EQ(Heard(walker).events.front(), "enter Trigger");
}

TEST_F(Triggers, ATriggerMadeSolidReportsNoMoreContactsAndOneMadeATriggerDoes) {
    Rigidbody& walker = Walker("Walker", Vec3(0, 0.5f, 0));
    Steps(2);
    ASSERT_EQ(Heard(walker).Count("enter"), 1);
    trigger.SetIsTrigger(false);
    // Moves the walker out of the box, which is now solid.
    walker.GetTransform().SetPosition(Vec3(0, 3, 0));
    Steps(2);
    // Marks the end of what was heard so far; the events from this index on must come from the
    // other trigger alone.
    const std::size_t heard = Heard(walker).events.size();
    BoxCollider& other = StaticBox("Other", Vec3(6, 0.5f, 0), Vec3(2, 1, 2));
    other.SetIsTrigger(true);
    walker.GetTransform().SetPosition(Vec3(6, 0.5f, 0));
    Steps(2);
    ASSERT_GT(Heard(walker).events.size(), heard);
    EXPECT_EQ(Heard(walker).events[heard], "enter Other");
    for (std::size_t i = heard; i < Heard(walker).events.size(); ++i) {
        EXPECT_EQ(Heard(walker).events[i].find("Trigger"), std::string::npos) << Heard(walker).events[i];
    }
}

TEST_F(Triggers, TriggerJumpingAwayEndsTheContactOfABodyInsideIt) {
    Rigidbody& walker = Walker("Walker", Vec3(0, 0.5f, 0));
    Steps(3);
    ASSERT_EQ(Heard(trigger).Count("enter"), 1);
    // The trigger moves here and the walker stays, yet both sides must hear the exit.
    trigger.GetTransform().SetPosition(Vec3(20, 0.5f, 0));
    Steps(1);
    EXPECT_EQ(Heard(trigger).Count("exit"), 1);
    EXPECT_EQ(Heard(walker).Count("exit"), 1);
    trigger.GetTransform().SetPosition(Vec3(0, 0.5f, 0));
    Steps(1);
    EXPECT_EQ(Heard(trigger).Count("enter"), 2) << "moving back begins a new contact";
}

TEST_F(Triggers, DestroyingABodyInsideEndsItsContact) {
    Rigidbody& walker = Walker("Walker", Vec3(0, 0.5f, 0));
    Steps(3);
    scene.Destroy(walker.Object());
    Steps(1);
    EXPECT_EQ(Heard(trigger).Count("exit"), 1);
    const std::size_t heard = Heard(trigger).events.size();
    // More steps must bring neither a second exit nor a stay from the destroyed body.
    Steps(5);
    EXPECT_EQ(Heard(trigger).events.size(), heard);
    // The trigger still exists, so this count does not include it.
    EXPECT_EQ(world.BodyCount(), 0u);
}

TEST_F(Triggers, LeavingTheSimulationEndsTheContactAtOnceAndComingBackBeginsAnother) {
    const struct {
        const char* name;
        void (*leave)(BoxCollider& trigger, Rigidbody& walker);
        void (*comeBack)(BoxCollider& trigger, Rigidbody& walker);
        bool walkerHearsExit;  // an inactive object's components hear nothing
        bool triggerHearsExit;
    } cases[] = {
        {"walker's collider disabled", [](BoxCollider&, Rigidbody& w) { w.GetComponent<Collider>()->SetEnabled(false); },
         [](BoxCollider&, Rigidbody& w) { w.GetComponent<Collider>()->SetEnabled(true); }, true, true},
        {"walker deactivated", [](BoxCollider&, Rigidbody& w) { w.Object().SetActive(false); },
         [](BoxCollider&, Rigidbody& w) { w.Object().SetActive(true); }, false, true},
        {"trigger disabled", [](BoxCollider& t, Rigidbody&) { t.SetEnabled(false); },
         [](BoxCollider& t, Rigidbody&) { t.SetEnabled(true); }, true, true},
        {"trigger deactivated", [](BoxCollider& t, Rigidbody&) { t.Object().SetActive(false); },
         [](BoxCollider& t, Rigidbody&) { t.Object().SetActive(true); }, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody& walker = Walker(std::string("Walker ") + c.name, Vec3(0, 0.5f, 0));
        // The trigger is shared by all cases, so the events of the round before, including the
        // exit of its destroyed walker, are dropped.
        Heard(trigger).events.clear();
        Steps(2);
        ASSERT_EQ(Heard(trigger).Count("enter"), 1);

        c.leave(trigger, walker);
        // No step runs between leaving and this check, so the exit cannot come from a later step.
        EXPECT_EQ(Heard(walker).Count("exit"), c.walkerHearsExit ? 1 : 0) << "delivered inside the call";
        EXPECT_EQ(Heard(trigger).Count("exit"), c.triggerHearsExit ? 1 : 0);
        Steps(2);
        EXPECT_EQ(Heard(trigger).Count("enter"), 1);

        c.comeBack(trigger, walker);
        Steps(1);
        EXPECT_EQ(Heard(trigger).Count("enter"), 2);
        // Empties the volume for the next case, whose walker starts at the same place.
        scene.DestroyImmediate(walker.Object());
    }
}

TEST_F(Triggers, StaticCollidersInsideATriggerAreNotReported) {
    // The ground reaches up to y = 0.5 and so overlaps the lower half of the volume.
    StaticBox("Ground", Vec3(0, 0, 0), Vec3(10, 1, 10));
    Steps(5);
    EXPECT_TRUE(Heard(trigger).events.empty());
}

TEST_F(Triggers, ABeginWhoseColliderACallbackDisabledIsDropped) {
    auto* disabler = trigger.Object().AddComponent<DisableOnEnter>();
    Rigidbody& first = Walker("First", Vec3(0.5f, 0.5f, 0));
    Rigidbody& second = Walker("Second", Vec3(-0.5f, 0.5f, 0));
    disabler->targets = {first.GetComponent<Collider>(), second.GetComponent<Collider>()};
    Steps(3);
    // Both begin in the same step; the first begin disables both colliders.
    TriggerRecorder& heard = Heard(trigger);
    ASSERT_EQ(heard.events.size(), 2u);
    EXPECT_EQ(heard.events[0].substr(0, 5), "enter");
    // Cutting off the five letters of "enter" leaves the space and the name, so "enter First" asks
    // for "exit First". Which walker comes first is left open.
    EXPECT_EQ(heard.events[1], "exit" + heard.events[0].substr(5));
    // One walker hears its enter and exit, the other nothing, which makes two events in either
    // order.
    EXPECT_EQ(Heard(first).events.size() + Heard(second).events.size(), 2u);
}

TEST_F(Triggers, ACallbackMayDestroyTheOtherObjectOnTheSpot) {
    trigger.Object().AddComponent<DestroyOnEnter>();
    // The returned references are not kept, since both walkers are destroyed during the steps.
    Walker("First", Vec3(0.5f, 0.5f, 0));
    Walker("Second", Vec3(-0.5f, 0.5f, 0));
    Steps(3);
    EXPECT_EQ(Heard(trigger).Count("enter"), 2);
    EXPECT_EQ(Heard(trigger).Count("exit"), 2);
    EXPECT_EQ(world.BodyCount(), 0u);
}

TEST_F(Triggers, ATriggerRidingOnAFallingBodyFollowsIt) {
    // A box falls onto a ground beside the trigger volume; its riding reach
    // sphere, wider than the gap, reaches into the volume only once down.
    StaticBox("Ground", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    // The box's near face is at x = 1.95, outside the volume that ends at x = 1, so the box itself
    // cannot enter.
    Rigidbody& faller = DynamicBox("Faller", Vec3(2.2f, 6, 0), Vec3(0.5f));
    auto* reach = faller.Object().AddComponent<SphereCollider>();
    // The gap from the centre to the volume is 2.2 - 1 = 1.2, less than this radius. At the start
    // the sphere's lowest point is y = 6 - 1.5 = 4.5, well above the volume's top at 1.
    reach->SetRadius(1.5f);
    reach->SetIsTrigger(true);
    Steps(5);
    EXPECT_EQ(Heard(trigger).Count("enter"), 0);
    Steps(100);
    // Half the box's height: it lies on the ground.
    ASSERT_NEAR(faller.Position().y, 0.25f, 0.03f);
    EXPECT_EQ(Heard(trigger).Count("enter"), 1);
    std::array<Collider*, 2> found{};
    EXPECT_EQ(world.OverlapSphere(Vec3(2.2f, 6, 0), 0.1f, found), 0) << "nothing is left where it started";
}
