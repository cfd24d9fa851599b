/*
 * Gives Resources a callback for .wav files that returns LoadFile's clip, or its null when loading
 * fails.
 */
#include "engine/audio/AudioClipLoader.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

namespace engine {

void RegisterAudioClipLoader() {
    Resources::AddLoader<AudioClip>({".wav"}, [](const std::filesystem::path& file, const std::string&) {
        return AudioClip::LoadFile(file.string(), file.stem().string());
    });
}

}  // namespace engine
