#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace RiloCore {

// An entry of the language screen. The title is what is saved as the chosen country.
struct Country {
    std::string title;
    std::string flagAssetName;
    // The ISO 3166 two-letter region codes that map to this entry ("US").
    std::vector<std::string> CountryCode;

    bool Equals(const Country& other) const { return title == other.title; }
    bool Equals(std::string_view otherTitle) const { return title == otherTitle; }

    template <class V>
    void Fields(V& v) {
        v("title", title);
        v("flagAssetName", flagAssetName);
        v("CountryCode", CountryCode);
    }
};

}  // namespace RiloCore
