#pragma once
// A running scene with a 720 x 1280 screen and the framework's UI components
// registered, for tests of screens and dialogs.

#include <string>

#include "framework/ui/StandardUiComponents.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/common/SceneFixture.h"

namespace Testing {

class StandardUiFixture : public SceneFixture {
protected:
    StandardUiFixture() { Quorvel::Standard::RegisterStandardUiComponents(); }

    /// A root canvas over the whole screen.
    Engine::SceneObject& MakeCanvas(const std::string& name = "Canvas") {
        Engine::SceneObject& object = scene.CreateObject(name);
        object.AddComponent<Engine::Canvas>();
        return object;
    }

    /// An element under `parent`: anchors, anchored position, size delta and pivot as given.
    Engine::RectTransform& MakeRect(const std::string& name, Engine::SceneObject& parent, const Engine::Vec2& anchorMin,
                                    const Engine::Vec2& anchorMax, const Engine::Vec2& anchoredPosition,
                                    const Engine::Vec2& sizeDelta, const Engine::Vec2& pivot = Engine::Vec2(0.5f)) {
        Engine::SceneObject& object = scene.CreateObject(name, &parent.GetTransform());
        auto* rect = object.AddComponent<Engine::RectTransform>();
        rect->SetLayout(anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot);
        return *rect;
    }

    Engine::Screen screen{720, 1280};
    Engine::ProvidedService<Engine::Screen> provideScreen{context, screen};
};

}  // namespace Testing
