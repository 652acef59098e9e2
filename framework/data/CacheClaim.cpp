/*
 * Keeps one process-wide set of claimed paths behind a mutex; a path enters it in Try and leaves
 * it when the last shared owner of the claim lets go.
 */
#include "framework/data/CacheClaim.h"

#include <mutex>
#include <set>

namespace Quorvel::Standard {
namespace {

std::mutex& ClaimsMutex() {
    static std::mutex mutex;
    return mutex;
}

// Callers must hold ClaimsMutex() for as long as they use the set.
std::set<std::string>& Claimed() {
    static std::set<std::string> claimed;
    return claimed;
}

}  // namespace

std::shared_ptr<CacheClaim> CacheClaim::Try(const std::string& path) {
    std::lock_guard lock(ClaimsMutex());
    // Insertion tests and claims in one step under the lock, so two threads cannot both find the
    // path free.
    if (!Claimed().insert(path).second) return nullptr;
    return std::make_shared<CacheClaim>(path);
}

bool CacheClaim::IsClaimed(const std::string& path) {
    std::lock_guard lock(ClaimsMutex());
    return Claimed().count(path) != 0;
}

CacheClaim::~CacheClaim() {
    std::lock_guard lock(ClaimsMutex());
    Claimed().erase(path);
}

}  // namespace Quorvel::Standard
