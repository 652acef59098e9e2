#pragma once
// A running scene with a canvas and the animation components registered, and
// builders for animated elements: a 100 x 100 element at the canvas centre
// (plus its anchored position), with the components the test names added in
// order, so that an animation finds what it looks up at creation. Frames are
// ticks of 1/64 s, so that elapsed times add up exactly and a run of 0.125 s
// is exactly 8 frames.

#include <string>

#include "framework/animation/StandardAnimationComponents.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/layout/CanvasGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/platform/ui/UiFixture.h"

namespace Testing {

class AnimationFixture : public UiFixture {
protected:
    static constexpr float Tick = 1.0f / 64.0f;

    AnimationFixture() { Quorvel::Standard::RegisterStandardAnimationComponents(); }

    void Ticks(int count = 1) { Frames(count, Tick); }

    /// An element named `name` at `position` from the canvas centre.
    Engine::SceneObject& Element(const std::string& name, const Engine::Vec2& position = Engine::Vec2(0.0f)) {
        return MakeRect(name, canvas, Engine::Vec2(0.5f), Engine::Vec2(0.5f), position, Engine::Vec2(100.0f)).Object();
    }
    /// An element with a group opacity, for the blink and fade.
    Engine::SceneObject& FadingElement(const std::string& name) {
        Engine::SceneObject& object = Element(name);
        object.AddComponent<Engine::CanvasGroup>();
        return object;
    }
    static Engine::Vec2 Anchored(const Engine::SceneObject& object) {
        return object.GetComponent<Engine::RectTransform>()->AnchoredPosition();
    }
    static float Opacity(const Engine::SceneObject& object) { return object.GetComponent<Engine::CanvasGroup>()->Alpha(); }
    static Engine::Vec3 ScaleOf(Engine::SceneObject& object) { return object.GetTransform().LocalScale(); }

    /// Pauses (0) or runs scaled game time; real time runs on.
    static void SetTimeScale(float scale) { Engine::Time::SetTimeScale(scale); }

    Engine::SceneObject& canvas = MakeCanvas();
};

}  // namespace Testing
