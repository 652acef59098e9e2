#pragma once
// The 64-bit FNV-1a hash, fed piece by piece: quick, and the same on every
// machine, for fingerprints that runs compare (not for security).

#include <cstdint>
#include <string_view>

namespace Game {

class Fnv1a {
public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= bytes[i];
            hash *= 0x100000001B3ull;
        }
    }
    void Add(float value) { Add(&value, sizeof value); }
    void Add(std::uint32_t value) { Add(&value, sizeof value); }
    /// The length first, so that "ab" + "c" and "a" + "bc" differ.
    void Add(std::string_view text) {
        Add(static_cast<std::uint32_t>(text.size()));
        Add(text.data(), text.size());
    }
    std::uint64_t Value() const { return hash; }

private:
    std::uint64_t hash = 0xCBF29CE484222325ull;
};

}  // namespace Game
