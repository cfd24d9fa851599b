#pragma once

#include <string>

namespace RiloCore {

// One text of a localization file.
struct LocalizationItem {
    std::string key;
    std::string value;

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("value", value);
    }
};

}  // namespace RiloCore
