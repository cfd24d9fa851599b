#pragma once

#include <vector>

#include "core/LocalizationItem.h"

namespace RiloCore {

// The content of a localization file: {"items": [{"key": ..., "value": ...}, ...]}.
struct LocalizationData {
    std::vector<LocalizationItem> items;

    template <class V>
    void Fields(V& v) {
        v("items", items);
    }
};

}  // namespace RiloCore
