#pragma once
// A persistent store in a fresh temporary folder, removed with the fixture;
// give it to a session (SessionSettings::store), or make it a context's store
// with ContextStore.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/EngineContext.h"
#include "platform/storage/KeyValueStore.h"

namespace Testing {

class TempStore {
public:
    TempStore() {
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
    }
    ~TempStore() {
        store.reset();
        std::filesystem::remove_all(folder);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    Engine::KeyValueStore& Store() { return *store; }
    Engine::KeyValueStore* get() { return store.get(); }

private:
    std::filesystem::path folder;
    std::unique_ptr<Engine::KeyValueStore> store;
};

/// A fresh store that Prefs reaches while `context` is active; declare it
/// after the context, so it goes first.
class ContextStore {
public:
    explicit ContextStore(Engine::EngineContext& context) : provided(context, store.Store()) {}
    Engine::KeyValueStore& Store() { return store.Store(); }

private:
    TempStore store;
    Engine::ProvidedService<Engine::KeyValueStore> provided;
};

}  // namespace Testing
