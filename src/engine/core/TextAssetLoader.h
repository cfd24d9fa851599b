#pragma once

namespace engine {

// Lets Resources::Load<TextAsset> read ".json" and ".txt" files.
void RegisterTextAssetLoader();

}  // namespace engine
