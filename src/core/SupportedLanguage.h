#pragma once

#include <string>

#include "core/FontType.h"
#include "core/SystemLanguage.h"

namespace RiloCore {

// One language a country offers.
struct SupportedLanguage {
    SystemLanguage systemLanguage = SystemLanguage::Unknown;
    // The picture that shows the language's name on the language screen.
    std::string textAssetName;
    // False for a language that is listed but not translated yet.
    bool isLocalaized = true;
    FontType fontType = FontType::English;
    // The name of the language's text files.
    std::string languageKey;
    bool isRTL = false;

    template <class V>
    void Fields(V& v) {
        v("systemLanguage", systemLanguage);
        v("textAssetName", textAssetName);
        v("isLocalaized", isLocalaized);
        v("fontType", fontType);
        v("languageKey", languageKey);
        v("isRTL", isRTL);
    }
};

}  // namespace RiloCore
