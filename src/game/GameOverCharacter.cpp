/*
 * Starts a one-shot thumbs-up with the component and plays the cheer 0.7 seconds later; without a
 * skeleton the cheer still sounds.
 */
#include "game/GameOverCharacter.h"

#include "core/SoundManager.h"
#include "engine/anim/SkeletonAnimation.h"

namespace GameOver {

void GameOverCharacter::Awake() {
    _character = GetComponent<engine::SkeletonAnimation>();
}

engine::Routine GameOverCharacter::Cheer() {
    if (_character) _character->SetAnimation(0, THUMB_UP_ANIMATION, false);
    co_await engine::WaitForSeconds(0.7);
    if (auto* sound = RiloCore::SoundManager::instance()) sound->Play(CHEER_CLIP);
}

}  // namespace GameOver
