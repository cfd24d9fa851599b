#pragma once

#include <optional>

#include "core/GameLocalizationFontsSettings.h"

namespace RiloCore {

// The fonts per language; the localization manager takes them only when they are set.
struct GameLocalizationSettings {
    std::optional<GameLocalizationFontsSettings> localizationFontsSettings;

    template <class V>
    void Fields(V& v) {
        v("localizationFontsSettings", localizationFontsSettings);
    }
};

}  // namespace RiloCore
