#pragma once
// A DataManager loaded from content with "allowInsecureLoopback" on, as a
// scene that fetches from a server on this machine places it.

#include <stdexcept>

#include "framework/data/DataManager.h"
#include "framework/data/StandardDataComponents.h"
#include "platform/content/TemplateLoader.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace Testing {

/// Places the DataManager in `scene`; the context's web client then fetches plain http from 127.0.0.1.
inline Quorvel::Standard::DataManager& PlaceLoopbackDataManager(Engine::Scene& scene) {
    Quorvel::Standard::RegisterStandardDataComponents();
    Engine::Result<Engine::TemplateRef> loaded = Engine::LoadTemplate(
        Engine::Json::parse(R"({"name": "DataManager", "components": [{"type": "DataManager", "allowInsecureLoopback": true}]})"),
        "DataManager", "framework/DataManager.json");
    if (!loaded) throw std::runtime_error(loaded.ErrorText());
    return *scene.Instantiate(*loaded.Value()->Root()).GetComponent<Quorvel::Standard::DataManager>();
}

}  // namespace Testing
