#pragma once
// A canvas on a screen of the test's size and elements built from content
// JSON, for the resolution adapters. No DeviceManager is placed unless a test
// does: the class tests measure the screen on their first query.

#include <stdexcept>
#include <string>

#include "framework/services/StandardServicesComponents.h"
#include "platform/content/TemplateLoader.h"
#include "platform/core/Scene.h"
#include "tests/framework/ui/StandardUiFixture.h"

namespace Testing {

class ResolutionFixture : public StandardUiFixture {
protected:
    ResolutionFixture() { Quorvel::Standard::RegisterStandardServicesComponents(); }

    /// A copy under the canvas of the object that `json` describes.
    Engine::SceneObject& Create(const std::string& json) {
        Engine::Result<Engine::TemplateRef> loaded = Engine::LoadTemplate(Engine::Json::parse(json), "Element", "element.json");
        if (!loaded) throw std::runtime_error(loaded.ErrorText());
        return scene.Instantiate(*loaded.Value()->Root(), Engine::Vec3(0.0f), Engine::IdentityQuat(), &canvas.GetTransform());
    }

    Engine::SceneObject& canvas = MakeCanvas();
};

}  // namespace Testing
