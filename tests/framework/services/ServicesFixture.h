#pragma once
// A running scene with a store of its own, a hand-set clock and the
// framework's service components registered; the shipped deployment settings
// are placed on request, as a scene places them: first.

#include <stdexcept>
#include <string>

#include "framework/services/DeploymentSettings.h"
#include "framework/services/StandardServicesComponents.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Clock.h"
#include "tests/common/SceneFixture.h"
#include "tests/common/StoreFixture.h"

namespace Testing {

class ServicesFixture : public SceneFixture {
protected:
    ServicesFixture() { Quorvel::Standard::RegisterStandardServicesComponents(); }

    /// A copy of the named template from the shipped content, in the scene.
    Engine::SceneObject& Place(const std::string& name) {
        Engine::Result<Engine::TemplateRef> loaded = library.Get(name);
        if (!loaded) throw std::runtime_error("the template " + name + " does not load: " + loaded.ErrorText());
        return scene.Instantiate(*loaded.Value()->Root());
    }

    /// The shipped deployment settings (released 2026-06-15 09:00), in the scene.
    Quorvel::Standard::DeploymentSettings& PlaceDeployment() {
        return *Place("Deployment").GetComponent<Quorvel::Standard::DeploymentSettings>();
    }

    Engine::ContentLibrary library{SINKHOLE_CONTENT_DIR};
    ContextStore store{context};
    Engine::ManualClock clock{Engine::DateTime{2026, 7, 1, 12, 0}};
    Engine::ProvidedService<Engine::ClockSource> provideClock{context, clock};
};

}  // namespace Testing
