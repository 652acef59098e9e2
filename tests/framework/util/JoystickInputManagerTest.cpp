/*
 * Tests a joystick that turns a pointer drag into a direction and a force between 0 and 1, both
 * read through static functions. A press fixes the centre; later moves are measured from it
 * against a radius that is a share of the screen width. The helpers queue a pointer event and then
 * run a frame, since the values change when the joystick processes its input.
 */
#include "framework/util/JoystickInputManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics/Screen.h"
#include "tests/common/SceneFixture.h"

namespace {

using Engine::Vec2;
using Engine::Vec3;
using Quorvel::Standard::JoystickInputManager;

/// A joystick on a 1000 pixel wide screen.
class Joystick : public Testing::SceneFixture {
protected:
    void Press(const Vec2& at) {
        input.QueuePointerDown(at);
        Frame();
    }
    void Drag(const Vec2& to) {
        input.QueuePointerMove(to);
        Frame();
    }

    Engine::Screen screen{1000, 1600};
    // Declared after the screen it refers to and before the joystick, so the screen is already
    // available through the context when the component is added.
    Engine::ProvidedService<Engine::Screen> provideScreen{context, screen};
    JoystickInputManager* joystick = scene.CreateObject("Joystick").AddComponent<JoystickInputManager>();
};

TEST_F(Joystick, ADragOfTwoFifthsOfTheWidthGivesFullForceAndAUnitDirection) {
    EXPECT_FLOAT_EQ(joystick->FixedRadius(), 200.0f);
    Press(Vec2(300, 400));
    EXPECT_EQ(joystick->TouchCenter(), Vec3(300, 400, 0));
    // On the press frame the offset from the centre is zero, and normalising a zero vector would
    // divide by its length.
    EXPECT_EQ(JoystickInputManager::Direction(), Vec3(0.0f)) << "no direction, and no NaN, on the press frame";
    EXPECT_EQ(JoystickInputManager::Force(), 0.0f);

    // An offset of (60, 80) is 100 long, so the direction is (0.6, 0.8).
    Drag(Vec2(300 + 60, 400 + 80));
    EXPECT_NEAR(JoystickInputManager::Force(), 0.5f, 1e-5f) << "100 of 200 pixels";
    EXPECT_NEAR(JoystickInputManager::Direction().x, 0.6f, 1e-5f);
    EXPECT_NEAR(JoystickInputManager::Direction().y, 0.8f, 1e-5f);

    // The offset is still taken from the press at x 300, so this is 400 to the left. 400 / 200
    // would be 2, and the force is cut to 1 while the direction keeps unit length.
    Drag(Vec2(300 - 400, 400));
    EXPECT_EQ(JoystickInputManager::Force(), 1.0f);
    EXPECT_NEAR(JoystickInputManager::Direction().x, -1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(JoystickInputManager::Direction()), 1.0f, 1e-5f);
}

TEST_F(Joystick, OnReleaseDirectionAndForceDropToZeroAtOnce) {
    Press(Vec2(500, 500));
    Drag(Vec2(600, 500));
    // Makes sure there is a force to lose, or the zeros after the release would prove nothing.
    EXPECT_GT(JoystickInputManager::Force(), 0.0f);
    input.QueuePointerUp(Vec2(600, 500));
    Frame();
    EXPECT_EQ(JoystickInputManager::Direction(), Vec3(0.0f));
    EXPECT_EQ(JoystickInputManager::Force(), 0.0f);
    Press(Vec2(100, 100));
    EXPECT_EQ(joystick->TouchCenter(), Vec3(100, 100, 0)) << "each press sets a new centre";
}

TEST_F(Joystick, TheRadiusFollowsTheWindowWhenItIsResized) {
    Press(Vec2(500, 500));
    Drag(Vec2(600, 500));
    EXPECT_NEAR(JoystickInputManager::Force(), 0.5f, 1e-5f);
    // The radius is a fifth of the width and shrinks from 200 to 100 in the middle of the drag.
    // The same 100 pixels then give full force without a new press.
    screen.SetSize(500, 800);
    Drag(Vec2(600, 500));
    EXPECT_FLOAT_EQ(joystick->FixedRadius(), 100.0f);
    EXPECT_FLOAT_EQ(JoystickInputManager::Force(), 1.0f);
}

TEST_F(Joystick, ARadiusOfZeroGivesNoForceInsteadOfADivisionByZero) {
    // A share of 0 makes the radius 0 pixels, and the drag of 100 would be divided by it. The
    // warning must come once although two frames run.
    joystick->radius = 0.0f;
    Press(Vec2(500, 500));
    Drag(Vec2(600, 500));
    EXPECT_EQ(JoystickInputManager::Force(), 0.0f);
    EXPECT_FALSE(std::isnan(JoystickInputManager::Direction().x));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "no deflection radius"), 1);
}

TEST_F(Joystick, ASecondJoystickDeactivatesItselfAndTheFirstStaysInCharge) {
    Engine::SceneObject& second = scene.CreateObject("Second");
    second.AddComponent<JoystickInputManager>();
    // Direction and force are static, so two active joysticks would write to the same values; the
    // later one switches off its whole object.
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(JoystickInputManager::Instance(), joystick);
    Press(Vec2(0, 0));
    Drag(Vec2(0, 100));
    EXPECT_NEAR(JoystickInputManager::Force(), 0.5f, 1e-5f);
}

}  // namespace
