#pragma once
// A gallery page's view of the device services: the screen as measured at the
// page's opening (native size, ratio and class, density, diagonal), the
// orientation, connectivity, the locale's country, the API-level reading of
// the operating-system text and whether a package is installed. Its button
// vibrates for vibrateMillisec (the stand-in device without a window only
// records it; sound muted: nothing).

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Operations.h"
#include "platform/core/RefField.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Gallery {

class DevicePanel final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "DevicePanel";
    static void Describe(Engine::FieldList<DevicePanel>& f);
    static void Operations(Engine::OperationList<DevicePanel>& o);

    /// Fills the readings once every component of the page has been created.
    void Start() override;
    /// Writes the readings anew.
    void Refresh();

private:
    void VibrateOnce();

    Engine::Ref<Engine::Text> readingsText;
    /// The package whose installation the page checks.
    std::string packageName;
    int vibrateMillisec;
    int vibrations = 0;
};

}  // namespace Gallery
