#pragma once
// A running scene with a screen state and the UI components registered, and
// small builders for canvases and elements.

#include <string>

#include "platform/core/Scene.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/common/SceneFixture.h"

namespace Testing {

class UiFixture : public SceneFixture {
protected:
    UiFixture() { Engine::RegisterUiComponents(); }

    /// A root canvas object (its RectTransform is added by the canvas).
    Engine::SceneObject& MakeCanvas(const std::string& name = "Canvas") {
        Engine::SceneObject& object = scene.CreateObject(name);
        object.AddComponent<Engine::Canvas>();
        return object;
    }

    /// An element under `parent` with the given layout.
    Engine::RectTransform& MakeRect(const std::string& name, Engine::SceneObject& parent, const Engine::Vec2& anchorMin,
                                    const Engine::Vec2& anchorMax, const Engine::Vec2& anchoredPosition,
                                    const Engine::Vec2& sizeDelta, const Engine::Vec2& pivot = Engine::Vec2(0.5f)) {
        Engine::SceneObject& object = scene.CreateObject(name, &parent.GetTransform());
        auto* rect = object.AddComponent<Engine::RectTransform>();
        rect->SetLayout(anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot);
        return *rect;
    }

    /// An element with an `Element` component covering `area` of its parent's
    /// rectangle, measured from the parent's lower-left corner.
    template <typename Element>
    Element& MakeAt(const std::string& name, Engine::SceneObject& parent, const Engine::Rect& area) {
        Engine::RectTransform& rect = MakeRect(name, parent, Engine::Vec2(0.0f), Engine::Vec2(0.0f), area.position, area.size,
                                               Engine::Vec2(0.0f));
        return *rect.Object().AddComponent<Element>();
    }

    Engine::Screen screen{1080, 1920};
    Engine::ProvidedService<Engine::Screen> provideScreen{context, screen};
};

}  // namespace Testing
