/*
 * Runs a timed show in one routine: a character slides in, talks once to a cheer sound, slides out
 * and is deactivated. Start records the height the scene gave him and the hidden height below it,
 * and ShowRoutine moves him between the two, so Start must have run before the first show. Both
 * public entry points go through Show, which replaces a show that is still running.
 */
#include "game/GameProgressCharacter.h"

#include "core/SoundManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/GraphicFade.h"

namespace Farm {

namespace {

constexpr const char* SHOW_ROUTINE = "ProgressCharacterShow";
constexpr const char* SUCCESS_EVENT = "JohnnySuccess";
constexpr const char* TALK_ANIMATION = "talk1";
constexpr double kBackgroundFade = 0.2;
constexpr double kMoveDuration = 0.3;
constexpr double kTalkDuration = 1.0;
constexpr float kTalkMix = 0.3f;
constexpr double kIdleDuration = 1.0;
constexpr double kHiddenPause = 0.1;

}  // namespace

void GameProgressCharacter::Start() {
    if (!_character) return;
    engine::Transform* character = _character->transform();
    engine::Vector3 position = character->localPosition();
    _characterStartPositionY = position.y;
    // The offset is negative, so adding it moves him down: a start height of 100 gives -520.
    _characterOutPositionY = position.y + OUT_OF_SCREEN_Y;
    position.y = _characterOutPositionY;
    character->SetLocalPosition(position);
}

void GameProgressCharacter::ShowWithBackground() {
    Show(true);
}

void GameProgressCharacter::ShowWithoutBackground() {
    Show(false);
}

void GameProgressCharacter::Show(bool withBackground) {
    // A new show takes over from one still running rather than racing it.
    StopRoutine(SHOW_ROUTINE);
    // Started under the same name that StopRoutine uses, or the next show could not find this one
    // to stop it.
    StartRoutine(ShowRoutine(withBackground), SHOW_ROUTINE);
}

engine::Routine GameProgressCharacter::ShowRoutine(bool withBackground) {
    engine::GameObject* character = _character ? _character->gameObject() : nullptr;
    // Settled once for the whole show, so that the backdrop fades out only if this show faded it
    // in.
    const bool fadeBackground = withBackground && _background;

    if (fadeBackground) {
        _background->SetActive(true);
        FadeAlpha(_background.get(), BACKGROUND_ALPHA, kBackgroundFade).SetEase(engine::Ease::Linear);
    }
    if (character) {
        character->SetActive(true);
        engine::Tween::MoveLocalY(character, _characterStartPositionY, kMoveDuration);
    }
    // As long as the move, so sound and talk begin once he has arrived.
    co_await engine::WaitForSeconds(kMoveDuration);

    if (auto* sound = RiloCore::SoundManager::instance()) sound->PlayEvent(SUCCESS_EVENT);
    if (_character) _character->SetAnimation(0, TALK_ANIMATION, false);
    co_await engine::WaitForSeconds(kTalkDuration);

    if (_character) _character->SetEmptyAnimation(0, kTalkMix);
    co_await engine::WaitForSeconds(kIdleDuration);

    // The references are tested again after each wait, since the objects may have gone while the
    // routine was suspended.
    if (_character)
        engine::Tween::MoveLocalY(_character->gameObject(), _characterOutPositionY, kMoveDuration);
    if (fadeBackground && _background) {
        FadeAlpha(_background.get(), 0, kBackgroundFade);
        // The backdrop stays active until its fade has run.
        co_await engine::WaitForSeconds(kBackgroundFade);
        if (_background) _background->SetActive(false);
    }
    co_await engine::WaitForSeconds(kHiddenPause);

    if (_character) _character->gameObject()->SetActive(false);
}

void GameProgressCharacter::SetCharacter(engine::SkeletonAnimation* character) {
    _character = character;
}

void GameProgressCharacter::SetBackground(engine::GameObject* background) {
    _background = background;
}

}  // namespace Farm
