#pragma once

#include <vector>

#include "core/AudioConfig.h"

namespace RiloCore {

// Variants of which each call plays the next one, in turn.
struct AudioStepConfigCollection {
    std::vector<AudioConfig> stepConfigs;

    template <class V>
    void Fields(V& v) {
        v("stepConfigs", stepConfigs);
    }
};

}  // namespace RiloCore
