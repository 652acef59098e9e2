#pragma once
// Who knows the title's release moment when it is not the deployment settings
// themselves: the publishing component, which lies above this library and may
// take its own release fields from content. It provides itself as the engine
// context's ReleaseDateSource while it is the instance; the saved data reads
// its date defaults from there, else from DeploymentSettings::ReleaseDate().

#include "platform/core/Clock.h"

namespace Quorvel::Standard {

class ReleaseDateSource {
public:
    virtual ~ReleaseDateSource() = default;
    /// The release moment, a valid date-time with minute and second 0.
    [[nodiscard]] virtual Engine::DateTime GetReleaseDate() const = 0;
};

}  // namespace Quorvel::Standard
