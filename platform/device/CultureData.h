#pragma once
// The culture data game rules ask for: regions with their English names, and
// text comparison that ignores accents. The active engine context's
// CultureData answers when it provides one (EngineContext::Provide), else
// the platform's: ICU's on the desktop (IcuCultureData), the browser's Intl
// in the browser (IntlCultureData).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class CultureData {
public:
    virtual ~CultureData() = default;

    /// The English name of the region with the two-letter code `code` ("AT":
    /// "Austria"); nothing for a code the data does not know.
    [[nodiscard]] virtual std::optional<std::string> RegionEnglishName(std::string_view code) const = 0;
    /// The English names of every region of every culture, each once.
    [[nodiscard]] virtual std::vector<std::string> RegionEnglishNames() const = 0;
    /// True when the UTF-8 texts are equal once both are decomposed and their
    /// non-spacing marks (accents) dropped: "Réunion" equals "Reunion". Case counts.
    [[nodiscard]] virtual bool EqualIgnoringAccents(std::string_view a, std::string_view b) const = 0;

    /// The active context's culture data, or the platform's.
    [[nodiscard]] static const CultureData& Current();
};

}  // namespace Engine
