#pragma once

#include <string_view>
#include <vector>

#include "core/Country.h"
#include "core/SupportedLanguages.h"

namespace RiloCore {

// The countries of the language screen with their languages, in order. The first entry is the
// project's default: its country, and the first of its languages.
struct Country_SupportedLanguages {
    static constexpr const char* RESOURCE_PATH = "RiloCore/Localization/supported_countries";

    struct Entry {
        Country country;
        SupportedLanguages languages;

        template <class V>
        void Fields(V& v) {
            v("country", country);
            v("languages", languages);
        }
    };

    std::vector<Entry> entries;

    // Null when no entry matches; codes match exactly, case included.
    const Entry* FindByTitle(std::string_view title) const;
    const Entry* FindByCountryCode(std::string_view code) const;

    // The authored table. A missing or malformed asset is logged and gives an empty table.
    static Country_SupportedLanguages LoadFromResources(std::string_view path = RESOURCE_PATH);

    template <class V>
    void Fields(V& v) {
        v("entries", entries);
    }
};

}  // namespace RiloCore
