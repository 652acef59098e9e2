#pragma once
// The shipped overlay (the CommonUI template with its dialogs, the rate-app
// screen and the logo) over a 720 x 1280 screen, beside the shipped
// deployment settings and a fresh store, with a recording address opener and
// forced device answers, stepped at 1/60 s. Set-up ends after the first frame.

#include <string>

#include <gtest/gtest.h>

#include "framework/publish/StandardPublishComponents.h"
#include "framework/services/StandardServicesComponents.h"
#include "framework/ui/CommonUI.h"
#include "framework/ui/art/StandardArt.h"
#include "platform/content/ContentLibrary.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/RecordingUrlOpener.h"
#include "tests/common/StoreFixture.h"
#include "tests/framework/ui/StandardUiFixture.h"

namespace Testing {

class OverlayFixture : public StandardUiFixture {
protected:
    OverlayFixture() {
        Quorvel::Standard::RegisterStandardServicesComponents();
        Quorvel::Standard::RegisterStandardPublishComponents();
        Quorvel::Standard::StandardArt::Register(context);
        device.online = true;
        device.deviceModel = "Pixel 5";
        device.osDescription = "Linux 6.1 x86_64";
    }

    void SetUp() override {
        Create("Deployment");
        overlay = Create("CommonUI").GetComponent<Quorvel::Standard::CommonUI>();
        ASSERT_NE(overlay, nullptr);
        Frame();
    }

    Engine::SceneObject& Create(const std::string& name) {
        Engine::Result<Engine::TemplateRef> loaded = library.Get(name);
        if (!loaded) {
            ADD_FAILURE() << loaded.ErrorText();
            throw std::runtime_error("the template " + name + " does not load");
        }
        return scene.Instantiate(*loaded.Value()->Root(), nullptr);
    }

    static bool Open(const Engine::Component* screen) { return screen && screen->Object().ActiveInHierarchy(); }

    ContextStore store{context};
    Engine::RecordingUrlOpener opener;
    Engine::ProvidedService<Engine::UrlOpener> provideOpener{context, opener};
    Engine::DeviceSettings device;
    Engine::ProvidedService<Engine::DeviceSettings> provideDevice{context, device};
    Engine::ContentLibrary library{SINKHOLE_CONTENT_DIR};
    Quorvel::Standard::CommonUI* overlay = nullptr;
};

}  // namespace Testing
