/*
 * Takes no lock and reports success with a null pointer, so KeyValueStore::Open carries on and
 * keeps an empty `lock`.
 */
#include "platform/storage/InstanceLock.h"

#include "platform/core/Log.h"

namespace Engine {

Result<std::unique_ptr<InstanceLock>> InstanceLock::Acquire(const std::filesystem::path& folder) {
    // Shared by all calls, so only the first folder is named.
    static bool told = false;
    if (!told) {
        told = true;
        Log::Info("The browser has no instance lock for '", folder.string(),
                  "': another page of the game shares its saved data, and the last to save wins");
    }
    return std::unique_ptr<InstanceLock>();
}

}  // namespace Engine
