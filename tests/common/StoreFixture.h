#pragma once
// A persistent store in a fresh temporary folder, bound as the application's
// store for the lifetime of the fixture.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Prefs.h"

namespace Testing {

class BoundStore {
public:
    BoundStore() {
        static int serial = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("sinkhole-store-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(folder);
        auto opened = Engine::KeyValueStore::Open(folder / "store.db");
        if (!opened) {
            ADD_FAILURE() << opened.ErrorText();
            return;
        }
        store = std::move(opened.Value());
        Engine::Prefs::Bind(store.get());
    }
    ~BoundStore() {
        Engine::Prefs::Bind(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
    }
    Engine::KeyValueStore& Store() { return *store; }

private:
    std::filesystem::path folder;
    std::unique_ptr<Engine::KeyValueStore> store;
};

}  // namespace Testing
