#pragma once
// The application's persistent store as game and framework code reach it.
// The application opens a KeyValueStore and binds it here at start-up; tests
// bind one of their own. Without a bound store reads give their defaults and
// writes are dropped, each with an error logged, so a missing store is seen.

#include <string>
#include <string_view>

#include "platform/storage/KeyValueStore.h"

namespace Engine {

class Prefs {
public:
    /// Binds `store` (not owned; nullptr unbinds). The caller keeps it alive while bound.
    static void Bind(KeyValueStore* store);
    static KeyValueStore* Bound();

    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace Engine
