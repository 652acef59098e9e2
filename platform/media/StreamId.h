#pragma once
// A sound started on a pool channel: the channel and the generation it had
// when the sound began. Every new sound on a channel raises its generation, so
// an id kept after its sound ended never stops or changes a later sound that
// reuses the channel.

#include <cstdint>

namespace Engine {

struct StreamId {
    /// The channel within its pool, or -1 for no stream (a play that did not happen).
    int channel = -1;
    std::uint32_t generation = 0;

    [[nodiscard]] bool Valid() const { return channel >= 0; }
    bool operator==(const StreamId&) const = default;
};

}  // namespace Engine
