/*
 * Repeats a greeting and an invitation in one endless routine, with an idle pause after each.
 * Awake finds the animation player before Start launches the routine, and a missing player or
 * sound manager only drops its own part of the cycle.
 */
#include "game/HomeCharacter.h"

#include "core/SoundManager.h"
#include "engine/anim/SkeletonAnimation.h"

namespace Home {

namespace {

constexpr float MIX_TO_IDLE = 0.2f;

}  // namespace

void HomeCharacter::Awake() {
    _character = GetComponent<engine::SkeletonAnimation>();
}

void HomeCharacter::Start() {
    StartRoutine(Greet());
}

engine::Routine HomeCharacter::Greet() {
    co_await engine::WaitForSeconds(0.1);
    // One round lasts 12.7 s: 0.2 + 1.5 + 5 for the greeting, then 1 + 5 for the invitation.
    while (true) {
        if (_character) _character->SetAnimation(0, HELLO_ANIMATION, false);
        // Lets the wave get going before the voice is heard.
        co_await engine::WaitForSeconds(0.2);
        if (auto* sound = RiloCore::SoundManager::instance()) sound->Play(HELLO_CLIP);
        co_await engine::WaitForSeconds(1.5);
        if (_character) _character->SetEmptyAnimation(0, MIX_TO_IDLE);
        co_await engine::WaitForSeconds(5);
        if (auto* sound = RiloCore::SoundManager::instance()) sound->PlayEvent(LETS_START_EVENT);
        if (_character) _character->SetAnimation(0, TALK_ANIMATION, false);
        co_await engine::WaitForSeconds(1);
        if (_character) _character->SetEmptyAnimation(0, MIX_TO_IDLE);
        co_await engine::WaitForSeconds(5);
    }
}

}  // namespace Home
