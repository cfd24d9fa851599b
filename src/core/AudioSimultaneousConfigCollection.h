#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/AudioStepConfigCollection.h"

namespace RiloCore {

// A sound event: collections that one call plays all at once, a variant of each.
struct AudioSimultaneousConfigCollection {
    std::vector<AudioStepConfigCollection> simultaneousConfigs;

    template <class V>
    void Fields(V& v) {
        v("simultaneousConfigs", simultaneousConfigs);
    }
};

// Event name → the event.
using Name_AudioEvent = std::map<std::string, AudioSimultaneousConfigCollection>;

}  // namespace RiloCore
