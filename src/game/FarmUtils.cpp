/*
 * Static helpers that open the game-over scene, search for an idle sound channel and put a loaded
 * sprite on an image; they keep no state and report failures through the log.
 */
#include "game/FarmUtils.h"

#include <string>

#include "core/SoundManager.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"

namespace Farm {

void Utils::ShowGameOverScreen() {
    engine::SceneManager::LoadScene(GAME_OVER_SCENE, engine::LoadSceneMode::Additive);
}

// The channel is not reserved: a second call made before the first caller starts its sound can
// give the same number.
int Utils::GetAvailableSoundChannel() {
    // Without a sound manager nothing plays, so the first channel is free.
    const RiloCore::SoundManager* sound = RiloCore::SoundManager::instance();
    for (int channel = FIRST_EFFECT_CHANNEL; channel <= LAST_EFFECT_CHANNEL; ++channel)
        if (!sound || !sound->IsPlaying(channel)) return channel;
    engine::Log::Error("Somthing went wrong!");
    return LAST_EFFECT_CHANNEL + 1;
}

void Utils::SetSpriteFromResources(engine::ui::Image* image, std::string_view path) {
    if (!image) {
        engine::Log::Error("Image is null for path [" + std::string(path) + "]");
        return;
    }
    auto sprite = engine::Resources::Load<engine::Sprite>(path);
    if (!sprite) {
        engine::Log::Error("Sprite is null for path " + std::string(path));
        return;
    }
    // The sprite goes on first, because the native size is taken from it.
    image->sprite = std::move(sprite);
    image->SetNativeSize();
}

}  // namespace Farm
