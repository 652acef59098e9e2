#pragma once
// Culture data from ICU: the regions of ICU's locales (LocaleRegions) and its
// canonical decomposition for the accent-blind comparison.

#include "platform/device/CultureData.h"

namespace Engine {

class IcuCultureData final : public CultureData {
public:
    [[nodiscard]] std::optional<std::string> RegionEnglishName(std::string_view code) const override;
    [[nodiscard]] std::vector<std::string> RegionEnglishNames() const override;
    [[nodiscard]] bool EqualIgnoringAccents(std::string_view a, std::string_view b) const override;
};

}  // namespace Engine
