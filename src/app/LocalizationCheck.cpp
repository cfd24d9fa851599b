#include "LocalizationCheck.h"

#include "AssetRoots.h"
#include "GameScenes.h"
#include "core/Country_SupportedLanguages.h"
#include "core/LocalizationValidator.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAssetLoader.h"
#include "engine/core/World.h"

namespace app {

int RunLocalizationCheck() {
    // Only the resources are needed: no window, no sound, no scene.
    engine::World world;
    engine::RegisterTextAssetLoader();
    for (const auto& root : AssetRoots()) engine::Resources::Mount(root);
    const RiloCore::LocalizationValidator validator(
        RiloCore::Country_SupportedLanguages::LoadFromResources());
    return validator.CheckAll() ? 0 : 1;
}

}  // namespace app
