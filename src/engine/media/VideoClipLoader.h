#pragma once

namespace engine {

// Lets Resources::Load<VideoClip> find ".fvid" files in the mounted folders.
void RegisterVideoClipLoader();

}  // namespace engine
