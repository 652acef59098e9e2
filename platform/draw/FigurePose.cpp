/*
 * Turns a state name and a time into placed primitives with their shades. JointsFor picks the
 * motion function, which fills a Joints with angles and offsets; PoseFigure then builds one body
 * matrix and hangs head, eyes, arms and legs from it. Nothing is kept between calls, so equal
 * arguments give equal poses. In the two-element arrays index 0 is the left side and 1 the right.
 */
#include "platform/draw/FigurePose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// Proportions of a figure of height 1.
constexpr float HipY = 0.44f;
constexpr float HipX = 0.085f;
constexpr float LegLength = 0.46f;
constexpr float LegWidth = 0.14f;
// Lies below HipY, as BodyTop lies above ShoulderY, so the limbs start within the body's height
// and leave no gap when they swing.
constexpr float BodyBottom = 0.40f;
constexpr float BodyTop = 0.80f;
constexpr float BodyWidth = 0.30f;
constexpr float BodyDepth = 0.22f;
constexpr float ShoulderY = 0.74f;
constexpr float ShoulderX = 0.19f;
constexpr float ArmLength = 0.36f;
constexpr float ArmWidth = 0.10f;
constexpr float HeadSize = 0.24f;
// Half a head below the full height: 1 - 0.12 = 0.88.
constexpr float HeadY = 1.0f - HeadSize * 0.5f;
constexpr float EyeSize = 0.05f;

/// Joint angles in degrees and whole-body motion of one pose. Limb pitches
/// turn about X (negative swings a hanging limb forward and up); arm rolls
/// turn an arm outward, away from the body.
struct Joints {
    float bob = 0.0f;         // height added to the whole body
    float lean = 0.0f;        // about X through the feet, positive forward
    float tumble = 0.0f;      // about X through the middle of the body
    float yaw = 0.0f;         // about Y
    float armPitch[2] = {0.0f, 0.0f};
    float armRoll[2] = {6.0f, 6.0f};
    float legPitch[2] = {0.0f, 0.0f};
};

// The phase counts in whole cycles, not radians: 0.25 is a quarter cycle ahead and 0.5 is the
// opposite motion.
float Wave(float time, float hertz, float phase = 0.0f) { return std::sin(TwoPi * (hertz * time + phase)); }

float SmoothStep(float t) {
    // The clamp holds the end value for any later time; between the ends the curve starts and
    // stops gently, with 0.5 at the middle.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

Joints Idle(float t, float cycle) {
    Joints j;
    j.bob = 0.006f * Wave(t, 0.5f, cycle);
    return j;
}

Joints Run(float t, float cycle) {
    Joints j;
    const float swing = Wave(t, 1.7f, cycle);
    // A quarter cycle from the swing, so the body is highest as the legs pass each other and
    // lowest at full stride. The absolute value gives two bounces per cycle, one for each step.
    j.bob = 0.035f * std::fabs(Wave(t, 1.7f, cycle + 0.25f));
    j.lean = 10.0f;
    j.legPitch[0] = 38.0f * swing;
    j.legPitch[1] = -38.0f * swing;
    // Each arm moves against the leg on its own side: at swing 1 the left leg is at 38 degrees,
    // backward, and the left arm at -42, forward.
    j.armPitch[0] = -42.0f * swing;
    j.armPitch[1] = 42.0f * swing;
    j.armRoll[0] = j.armRoll[1] = 10.0f;
    return j;
}

Joints Falling(float t, float cycle) {
    Joints j;
    // Grows for as long as the state lasts, one backward turn in 360 / 220, about 1.6 seconds.
    j.tumble = -220.0f * t;
    for (int side = 0; side < 2; ++side) {
        // The sides are half a cycle apart: when one arm is at -150 degrees the other is at -180.
        const float flail = Wave(t, 3.0f, cycle + 0.5f * static_cast<float>(side));
        j.armPitch[side] = -165.0f + 15.0f * flail;
        j.armRoll[side] = 18.0f + 8.0f * flail;
        j.legPitch[side] = 28.0f * Wave(t, 2.5f, cycle + 0.5f * static_cast<float>(side));
    }
    return j;
}

Joints Dance(float t, float cycle) {
    Joints j;
    j.bob = 0.1f * std::fabs(Wave(t, 1.4f, cycle));
    j.yaw = 22.0f * Wave(t, 0.7f, cycle);
    for (int side = 0; side < 2; ++side) {
        const float wave = Wave(t, 2.8f, cycle + 0.5f * static_cast<float>(side));
        // Stays between -175 and -125 degrees, so the arms remain raised above the shoulders.
        j.armPitch[side] = -150.0f + 25.0f * wave;
        j.armRoll[side] = 28.0f;
        j.legPitch[side] = 12.0f * wave;
    }
    return j;
}

Joints Shot(float t) {
    Joints j;
    // 1 as the state begins and about 0.01 after half a second. The lean dies away with it, and
    // the arms settle from -110 to -85 degrees.
    const float kick = std::exp(-9.0f * t);
    j.lean = -14.0f * kick;
    j.armPitch[0] = j.armPitch[1] = -85.0f - 25.0f * kick;
    j.armRoll[0] = j.armRoll[1] = -8.0f;
    return j;
}

Joints Death(float t) {
    Joints j;
    // Complete after 0.55 seconds and then constant, so the figure stays down while the state
    // lasts.
    const float k = SmoothStep(t / 0.55f);
    j.lean = -86.0f * k;
    // The lean turns about the feet and would lay the body's middle line close to the ground; the
    // lift is half of BodyDepth, 0.22 / 2 = 0.11, which keeps the back from sinking in.
    j.bob = 0.11f * k;
    j.armPitch[0] = j.armPitch[1] = -30.0f * k;
    j.armRoll[0] = j.armRoll[1] = 6.0f + 54.0f * k;
    j.legPitch[0] = 10.0f * k;
    j.legPitch[1] = -6.0f * k;
    return j;
}

Joints JointsFor(std::string_view state, float t, float cycle) {
    if (state == "Run") return Run(t, cycle);
    if (state == "Falling") return Falling(t, cycle);
    if (state == "Dance") return Dance(t, cycle);
    if (state == "Shot") return Shot(t);
    if (state == "Death") return Death(t);
    // A state name not listed above, including one in different letter case, is drawn as Idle.
    return Idle(t, cycle);
}

Mat4 RotateX(const Mat4& m, float degrees) { return glm::rotate(m, degrees * Deg2Rad, Vec3(1, 0, 0)); }

/// A limb hanging from `joint` along -Y before it is turned.
Mat4 Limb(const Mat4& body, const Vec3& joint, float roll, float pitch, float length, float width) {
    // The steps act on the shape in reverse order: it is scaled, lowered by half its length so
    // that its top end is at the joint, then pitched, rolled and moved there. Scaling ahead of the
    // turns keeps the limb from being skewed.
    Mat4 m = glm::translate(body, joint);
    m = glm::rotate(m, roll * Deg2Rad, Vec3(0, 0, 1));
    m = RotateX(m, pitch);
    m = glm::translate(m, Vec3(0.0f, -length * 0.5f, 0.0f));
    return glm::scale(m, Vec3(width, length, width));
}

}  // namespace

FigurePose PoseFigure(std::string_view state, float stateTime, float height, float cycleOffset) {
    // A negative time counts as the start of the state; Shot's exponential would otherwise grow
    // beyond 1.
    const Joints j = JointsFor(state, std::max(0.0f, stateTime), cycleOffset);
    const float middle = (BodyBottom + BodyTop) * 0.5f;

    // With the height scaled in first, every later offset is a share of the height: a bob of 0.035
    // lifts a figure of height 2 by 0.07.
    Mat4 body = glm::scale(Mat4(1.0f), Vec3(height));
    body = glm::translate(body, Vec3(0.0f, j.bob, 0.0f));
    body = RotateX(body, j.lean);
    // The shift to the middle, 0.6 up, and back again makes the tumble turn about that point,
    // where the lean above turns about the feet.
    body = glm::translate(body, Vec3(0.0f, middle, 0.0f));
    body = RotateX(body, j.tumble);
    body = glm::translate(body, Vec3(0.0f, -middle, 0.0f));
    body = glm::rotate(body, j.yaw * Deg2Rad, Vec3(0, 1, 0));

    FigurePose pose;
    auto set = [&pose](FigurePartName name, Primitive primitive, const Mat4& model, float tone, float lighten = 0.0f) {
        pose.parts[static_cast<std::size_t>(name)] = {primitive, model, tone, lighten};
    };
    set(FigurePartName::Body, Primitive::Capsule,
        glm::scale(glm::translate(body, Vec3(0.0f, middle, 0.0f)), Vec3(BodyWidth, BodyTop - BodyBottom, BodyDepth)), 1.0f);
    // Kept without the head's own scale, so that the eyes can be placed from it in the same units
    // as the other parts.
    const Mat4 head = glm::translate(body, Vec3(0.0f, HeadY, 0.0f));
    set(FigurePartName::Head, Primitive::Sphere, glm::scale(head, Vec3(HeadSize)), 1.0f, 0.35f);
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -1.0f : 1.0f;  // left is -X
        // A positive roll turns a hanging limb towards +X, so the left arm turns the other way.
        set(side == 0 ? FigurePartName::LeftArm : FigurePartName::RightArm, Primitive::Capsule,
            Limb(body, Vec3(x * ShoulderX, ShoulderY, 0.0f), x * j.armRoll[side], j.armPitch[side], ArmLength, ArmWidth), 1.0f);
        set(side == 0 ? FigurePartName::LeftLeg : FigurePartName::RightLeg, Primitive::Capsule,
            Limb(body, Vec3(x * HipX, HipY, 0.0f), 0.0f, j.legPitch[side], LegLength, LegWidth), 0.62f);
        // About 0.10 forward, 0.05 sideways and 0.02 up is some 0.114 from the head's middle, just
        // under half of HeadSize, 0.12, so the eyes sit at its surface on the +Z side.
        const Vec3 eye(x * 0.05f, 0.02f, HeadSize * 0.42f);
        set(side == 0 ? FigurePartName::LeftEye : FigurePartName::RightEye, Primitive::Sphere,
            glm::scale(glm::translate(head, eye), Vec3(EyeSize)), 0.1f);
    }
    return pose;
}

}  // namespace Engine
