#pragma once

#include <string>

#include "core/FontType.h"

namespace RiloCore {

// The font used for the texts of one font type.
struct LocalizationFont {
    FontType key = FontType::English;
    std::string defaultFont;   // a font family
    int defaultFontStyle = 0;  // 0 normal, 1 bold, 2 italic, 3 bold and italic

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("defaultFont", defaultFont);
        v("defaultFontStyle", defaultFontStyle);
    }
};

}  // namespace RiloCore
