/*
 * Holds the list of localization fonts and passes it to a visitor by name.
 */
#pragma once

#include <vector>

#include "core/LocalizationFont.h"

namespace RiloCore {

struct GameLocalizationFontsSettings {
    std::vector<LocalizationFont> localizationFonts;

    template <class V>
    void Fields(V& v) {
        v("localizationFonts", localizationFonts);
    }
};

}  // namespace RiloCore
