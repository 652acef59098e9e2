#pragma once
// A scene with the shipped deployment settings, a store and clock of its own,
// a device whose connection and installed packages the test sets (offline
// unless told), and a cache folder of its own; the house-ad state is the
// fixture's context's, so every test starts with empty lists.

#include <stdexcept>
#include <string>

#include "framework/publish/HouseAdManager.h"
#include "framework/publish/StandardPublishComponents.h"
#include "platform/content/TemplateLoader.h"
#include "platform/device/DeviceSettings.h"
#include "platform/files/AppPaths.h"
#include "platform/files/Files.h"
#include "tests/framework/services/ServicesFixture.h"
#include "tests/platform/files/TempFolder.h"

namespace Testing {

/// A sound list: a video folder, a boost section of `boost` apps and a normal
/// section of `normal` apps, named b0, b1 ... and n0, n1 ... (packages
/// com.quorvel.b0 ..., videos b0.mp4 ...).
inline std::string HouseAdList(int boost, int normal, const std::string& folder = "https://videos.example.com/house") {
    std::string text = "0\t" + folder + "\nBOOST\n";
    const auto entries = [&text](const std::string& prefix, int count) {
        for (int i = 0; i < count; ++i) {
            const std::string name = prefix + std::to_string(i);
            text += std::to_string(i) + "\t" + name + "\t\t\t\t" + name + ".mp4\tGame " + name + "\tabout " + name + "\n";
        }
    };
    entries("b", boost);
    text += "NORMAL\n";
    entries("n", normal);
    return text;
}

class HouseAdFixture : public ServicesFixture {
protected:
    static constexpr const char* DataFile = "HouseAdData.txt";

    HouseAdFixture() {
        Quorvel::Standard::RegisterStandardPublishComponents();
        Engine::AppPaths::SetCacheFolder(cache.Path());
        device.online = false;
        PlaceDeployment();
    }
    ~HouseAdFixture() override { Engine::AppPaths::SetCacheFolder({}); }

    /// A house-ad manager with `fields` from content (besides its file names), in the scene.
    Quorvel::Standard::HouseAdManager& PlaceManager(const std::string& fields = "") {
        const std::string json = R"({"name": "HouseAd", "components": [{"type": "HouseAdManager",
            "nativeVersionTextFile": "HouseAdVersion.txt", "nativeDataTextFile": ")" +
                                 std::string(DataFile) + "\"" + (fields.empty() ? "" : ", " + fields) + "}]}";
        Engine::Result<Engine::TemplateRef> loaded = Engine::LoadTemplate(Engine::Json::parse(json), "HouseAd", "framework/HouseAd.json");
        if (!loaded) throw std::runtime_error(loaded.ErrorText());
        return *scene.Instantiate(*loaded.Value()->Root()).GetComponent<Quorvel::Standard::HouseAdManager>();
    }

    void WriteLocalCopy(const std::string& text) {
        Engine::Result<void> written = Engine::Files::WriteText(cache / DataFile, text);
        ASSERT_TRUE(written) << written.ErrorText();
    }

    Engine::TempFolder cache;
    Engine::DeviceSettings device;
    Engine::ProvidedService<Engine::DeviceSettings> provideDevice{context, device};
};

}  // namespace Testing
