#include "platform/storage/Prefs.h"

#include "platform/core/Log.h"

namespace Engine {
namespace {

KeyValueStore*& BoundStore() {
    static KeyValueStore* store = nullptr;
    return store;
}

KeyValueStore* Store(std::string_view key, const char* operation) {
    KeyValueStore* store = BoundStore();
    if (!store) Log::Error("no persistent store is open: ", operation, " of key '", key, "' is lost");
    return store;
}

}  // namespace

void Prefs::Bind(KeyValueStore* store) { BoundStore() = store; }
KeyValueStore* Prefs::Bound() { return BoundStore(); }

int Prefs::GetInt(std::string_view key, int defaultValue) {
    KeyValueStore* store = Store(key, "read");
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    KeyValueStore* store = Store(key, "read");
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

bool Prefs::HasKey(std::string_view key) {
    KeyValueStore* store = Store(key, "lookup");
    return store && store->HasKey(key);
}

void Prefs::SetInt(std::string_view key, int value) {
    if (KeyValueStore* store = Store(key, "write")) store->SetInt(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    if (KeyValueStore* store = Store(key, "write")) store->SetString(key, value);
}

void Prefs::DeleteKey(std::string_view key) {
    if (KeyValueStore* store = Store(key, "deletion")) store->DeleteKey(key);
}

void Prefs::DeleteAll() {
    if (KeyValueStore* store = BoundStore()) {
        store->DeleteAll();
    } else {
        Log::Error("no persistent store is open: nothing deleted");
    }
}

}  // namespace Engine
