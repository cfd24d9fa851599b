#pragma once

#include <string>

namespace RiloCore {

// One variant of a sound event: a clip by name with its level and speed.
struct AudioConfig {
    std::string audioClipId;
    float volume = 1.0f;
    float pitch = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("audioClipId", audioClipId);
        v("volume", volume);
        v("pitch", pitch);
    }
};

}  // namespace RiloCore
