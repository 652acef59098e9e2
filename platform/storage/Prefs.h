#pragma once
// The persistent store as game and framework code reach it: the KeyValueStore
// of the active engine context. The application opens one and provides it to
// its session's context (GameSession does, from its settings); tests provide
// one of their own. Without a store reads give their defaults and writes are
// dropped, each with an error logged, so a missing store is seen.

#include <string>
#include <string_view>

#include "platform/storage/KeyValueStore.h"

namespace Engine {

class Prefs {
public:
    /// The active context's store, or nullptr.
    [[nodiscard]] static KeyValueStore* Current();

    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace Engine
