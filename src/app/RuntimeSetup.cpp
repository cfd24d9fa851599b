/*
 * Prepares a world for the game in one pass: systems are installed, loaders registered and asset
 * folders mounted before the game's templates, characters and scenes are registered. Program calls
 * it after creating the world and before it looks up or loads the first scene.
 */
#include "RuntimeSetup.h"

#include "AssetRoots.h"
#include "GameScenes.h"
#include "core/WindowTemplates.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAssetLoader.h"
#include "engine/media/VideoClipLoader.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/DesktopLauncher.h"
#include "engine/render/SpriteLoader.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiRuntime.h"
#include "game/ChickCharacter.h"
#include "game/FarmerCharacter.h"

namespace app {

void InstallGameRuntime(engine::World& world, engine::SvgRasterizer& rasterizer, bool autoplay) {
    engine::TweenSystem::Install(world);
    engine::ui::UiRuntime::Install(world);
    engine::PhysicsSystem::Install(world);
    engine::HttpClient::Install(world);
    // Program::SetUp calls Install on the same world again to reach SetDryRun, so a second call
    // must be acceptable.
    engine::DesktopLauncher::Install(world);
    engine::RegisterTextAssetLoader();
    engine::RegisterSpriteLoader(rasterizer);
    engine::RegisterAudioClipLoader();
    engine::RegisterVideoClipLoader();
    for (const auto& root : AssetRoots()) engine::Resources::Mount(root);
    RiloCore::WindowTemplates::Register();
    Farm::RegisterFarmerCharacter();
    Farm::ChickCharacter::Register();
    RegisterScenes(autoplay);
}

}  // namespace app
