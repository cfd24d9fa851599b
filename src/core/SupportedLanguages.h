#pragma once

#include <vector>

#include "core/SupportedLanguage.h"

namespace RiloCore {

// A country's languages, in the order the language screen shows them; no two share a
// system language.
struct SupportedLanguages {
    std::vector<SupportedLanguage> supportedLanguages;

    template <class V>
    void Fields(V& v) {
        v("supportedLanguages", supportedLanguages);
    }
};

}  // namespace RiloCore
