/*
 * Looks the store up in the active engine context on every call and keeps no pointer to it, so
 * calls follow a change of context. Calls with a key go through one helper that logs a missing
 * store and returns null, leaving the caller only its fallback.
 */
#include "platform/storage/Prefs.h"

#include "platform/core/EngineContext.h"
#include "platform/core/Log.h"

namespace Engine {
namespace {

const char* Absence() {
    return EngineContext::Active() ? "the active engine context has no persistent store"
                                   : "no engine context is active, so no persistent store";
}

// `operation` is a noun that completes the error line, as in "read of key 'volume' is lost".
KeyValueStore* Store(std::string_view key, const char* operation) {
    KeyValueStore* store = Prefs::Current();
    if (!store) Log::Error(Absence(), ": ", operation, " of key '", key, "' is lost");
    return store;
}

}  // namespace

KeyValueStore* Prefs::Current() {
    const EngineContext* context = EngineContext::Active();
    return context ? context->Find<KeyValueStore>() : nullptr;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    KeyValueStore* store = Store(key, "read");
    // A key that holds a text also gives `defaultValue`, but without an error logged.
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    KeyValueStore* store = Store(key, "read");
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

bool Prefs::HasKey(std::string_view key) {
    KeyValueStore* store = Store(key, "lookup");
    // False means either an absent key or no store; only the log tells them apart.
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
    // Asks Current directly, as there is no key for Store to name.
    if (KeyValueStore* store = Current()) {
        store->DeleteAll();
    } else {
        Log::Error(Absence(), ": nothing deleted");
    }
}

}  // namespace Engine
