/*
 * Turns a remote name into a path inside the cache folder by keeping a harmless base name or
 * replacing it with a hash. Nothing here creates folders or files.
 */
#include "framework/data/CacheFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "platform/files/AppPaths.h"

namespace Quorvel::Standard {
namespace {

bool IsSafeCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

bool IsAlphanumeric(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

/// 64-bit FNV-1a: stable across runs and builds, so a hashed name finds its file again.
std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    // Going through unsigned char keeps bytes above 127 from being sign-extended, which would make
    // the hash depend on the platform's char.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

std::string CacheFiles::Folder() {
    std::string folder = Engine::AppPaths::CacheFolder().string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string CacheFiles::SafeName(std::string_view remoteName) {
    std::string_view name = remoteName.substr(0, remoteName.find_first_of("?#"));
    // "icon.png?v=2" is kept as "icon.png", while "a/icon.png" fails on the slash and gets a
    // hashed name ending in ".png".
    const bool safe = !name.empty() && name.front() != '.' &&
                      std::all_of(name.begin(), name.end(), IsSafeCharacter);
    if (safe) return std::string(name);

    char hex[17];
    // The hash covers the query too, so "a/b.png?v=1" and "a/b.png?v=2" get separate files,
    // whereas plain names that differ only in their query share one.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Hash(remoteName)));
    std::string hashed = std::string("h") + hex;
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) {
        // The last dot may belong to a folder: "v1.2/data" yields "2/data", which the character
        // test rejects, so no slash gets back in.
        const std::string_view extension = name.substr(dot + 1);
        if (!extension.empty() && extension.size() <= 8 && std::all_of(extension.begin(), extension.end(), IsAlphanumeric)) {
            hashed += "." + std::string(extension);
        }
    }
    return hashed;
}

std::string CacheFiles::PathFor(std::string_view remoteName) { return Folder() + "/" + SafeName(remoteName); }

bool CacheFiles::IsCached(const std::string& path) {
    // Opening anything else can block (a named pipe waits for a writer) or read without end (a device).
    std::error_code error;
    // With the error argument, a missing or unreadable path gives false instead of an exception.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace Quorvel::Standard
