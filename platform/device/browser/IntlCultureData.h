#pragma once
// Culture data from the browser: the regions Intl names (LocaleRegions) and
// JavaScript's canonical decomposition for the accent-blind comparison.

#include "platform/device/CultureData.h"

namespace Engine {

class IntlCultureData final : public CultureData {
public:
    [[nodiscard]] std::optional<std::string> RegionEnglishName(std::string_view code) const override;
    [[nodiscard]] std::vector<std::string> RegionEnglishNames() const override;
    [[nodiscard]] bool EqualIgnoringAccents(std::string_view a, std::string_view b) const override;
};

}  // namespace Engine
