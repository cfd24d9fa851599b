/*
 * Starts the main-screen music on the shared music channel, or does nothing if there is no sound
 * manager.
 */
#include "game/HomeManager.h"

#include "core/SoundManager.h"
#include "game/Constants.h"

namespace Home {

void HomeManager::PlayMusic() {
    RiloCore::SoundManager* sound = RiloCore::SoundManager::instance();
    if (!sound || sound->IsPlaying(Farm::Constants::MUSIC_CHANNEL)) return;
    sound->Play(MUSIC_CLIP, MUSIC_VOLUME, 1.0f, Farm::Constants::MUSIC_CHANNEL, true);
}

}  // namespace Home
