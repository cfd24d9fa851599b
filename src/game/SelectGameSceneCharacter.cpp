/*
 * Runs an endless loop that plays the invitation sound together with the talk animation, then
 * rests.
 */
#include "game/SelectGameSceneCharacter.h"

#include "core/SoundManager.h"
#include "engine/anim/SkeletonAnimation.h"

namespace Farm {

void SelectGameSceneCharacter::Awake() {
    _character = GetComponent<engine::SkeletonAnimation>();
}

void SelectGameSceneCharacter::Start() {
    StartRoutine(Invite());
}

engine::Routine SelectGameSceneCharacter::Invite() {
    co_await engine::WaitForSeconds(0.1);
    while (true) {
        if (auto* sound = RiloCore::SoundManager::instance()) sound->PlayEvent(LETS_START_EVENT);
        if (_character) _character->SetAnimation(0, TALK_ANIMATION, false);
        co_await engine::WaitForSeconds(1);
        // The 0.2 second blend to no animation runs inside the 5 second rest, so the invitation
        // repeats about every 6 seconds.
        if (_character) _character->SetEmptyAnimation(0, 0.2f);
        co_await engine::WaitForSeconds(5);
    }
}

}  // namespace Farm
