#pragma once
// A running scene with its DataManager, a web client that may fetch from the
// in-process test server, a device that reports itself online, and a cache
// folder of its own (AppPaths::CacheFolder points into a fresh temporary
// folder for the test, inside a "home" folder, so a test can see that nothing
// lands beside the cache either).

#include <filesystem>
#include <string>
#include <vector>

#include "framework/data/CacheFiles.h"
#include "framework/data/DataManager.h"
#include "framework/data/StandardDataComponents.h"
#include "platform/device/DeviceSettings.h"
#include "platform/files/AppPaths.h"
#include "tests/common/WebSceneFixture.h"
#include "tests/platform/files/TempFolder.h"

namespace Testing {

class DataFixture : public WebSceneFixture {
protected:
    DataFixture() {
        Quorvel::Standard::RegisterStandardDataComponents();
        std::filesystem::create_directories(home / "cache");
        Engine::AppPaths::SetCacheFolder(home / "cache" / "sinkhole");
        device.online = true;
        manager = scene.CreateObject("DataManager").AddComponent<Quorvel::Standard::DataManager>();
    }
    ~DataFixture() override { Engine::AppPaths::SetCacheFolder({}); }

    /// Everything below the temporary home folder, as paths relative to it, sorted.
    std::vector<std::string> FilesUnderHome() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Path())) {
            if (!entry.is_directory()) found.push_back(std::filesystem::relative(entry.path(), home.Path()).string());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    /// A path in the cache folder for the remote name `name`.
    static std::string CachePath(const std::string& name) { return Quorvel::Standard::CacheFiles::PathFor(name); }

    Engine::TempFolder home;
    Engine::DeviceSettings& device = context.Emplace<Engine::DeviceSettings>();
    Quorvel::Standard::DataManager* manager = nullptr;
};

}  // namespace Testing
