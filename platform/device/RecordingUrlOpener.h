#pragma once
// A UrlOpener that opens nothing: it applies the same address rule as the
// desktop opener and keeps the admitted addresses, in order, for tests and
// the gallery to show.

#include <string>
#include <string_view>
#include <vector>

#include "platform/device/UrlOpener.h"

namespace Engine {

class RecordingUrlOpener : public UrlOpener {
public:
    /// Records `url` and returns true when the address rule admits it.
    bool Open(std::string_view url) override;

    [[nodiscard]] const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};

}  // namespace Engine
