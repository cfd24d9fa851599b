#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace RiloCore {

// The music of one scene.
struct BackgroundMusicConfig {
    std::shared_ptr<engine::AudioClip> audioClip;
    float volume = 1.0f;
    float pitch = 1.0f;
};

// Scene name → its music.
using Name_Audio = std::map<std::string, BackgroundMusicConfig>;

}  // namespace RiloCore
