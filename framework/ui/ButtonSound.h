#pragma once
// Plays a sound through the sound manager whenever the button on its own
// object is clicked: the click of the framework's dialogs and of a title's
// screens, set in content rather than in each screen's code. Like every
// one-shot it stays silent while sound is muted.

#include <string_view>

#include "framework/services/SoundType.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/NamedEnumCodec.h"

namespace Engine {
/// Sound types in content by name ("Button").
template <>
struct FieldCodec<Quorvel::Standard::SoundType>
    : NamedEnumCodec<Quorvel::Standard::SoundType, Quorvel::Standard::SoundTypeNames> {};
}  // namespace Engine

namespace Quorvel::Standard {

class ButtonSound final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "ButtonSound";
    static void Describe(Engine::FieldList<ButtonSound>& f);

    SoundType soundType;
    /// The one-shot's volume, 0 to 1.
    float volumeScale;

    /// Hooks the click of the button on this object; without one it is logged.
    void Awake() override;

private:
    void Play();
};

}  // namespace Quorvel::Standard
