#pragma once

namespace engine {

// Lets Resources::Load<AudioClip> read ".wav" files; a clip is named after its file.
void RegisterAudioClipLoader();

}  // namespace engine
