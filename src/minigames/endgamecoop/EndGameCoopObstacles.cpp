/*
 * Changes the obstacles' looks on request; when to do so is left to the caller. The mud runs
 * through its looks in a timed routine, the ramp swaps two pictures at once, and the log is worked
 * in separate calls. Its halves start hidden, so ShowSplitParts has to come before AnimateSplit
 * for the push to be seen.
 */
#include "minigames/endgamecoop/EndGameCoopObstacles.h"

#include "core/SoundManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace EndGameCoop {

namespace {

// An unset or destroyed look is passed over, so the remaining steps still run.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void EndGameCoopMud::SetSteps(engine::GameObject* step1, engine::GameObject* step2,
                              engine::GameObject* step3) {
    _step1 = step1;
    _step2 = step2;
    _step3 = step3;
}

void EndGameCoopMud::Animate() {
    StartRoutine(AnimateInternal(), "AnimateInternal");
}

// Each look stays for one second: the second appears after 1 second, the third after 2, and after
// 3 the road is clear.
engine::Routine EndGameCoopMud::AnimateInternal() {
    co_await engine::WaitForSeconds{STEP_SECONDS};
    SetActive(_step1, false);
    SetActive(_step2, true);
    co_await engine::WaitForSeconds{STEP_SECONDS};
    SetActive(_step2, false);
    SetActive(_step3, true);
    co_await engine::WaitForSeconds{STEP_SECONDS};
    SetActive(_step3, false);
}

void EndGameCoopLog::SetParts(engine::GameObject* fullLog, engine::GameObject* half1,
                              engine::GameObject* half2) {
    _fullLog = fullLog;
    _SplitLog1 = half1;
    _SplitLog2 = half2;
}

void EndGameCoopLog::ShowSplitParts() {
    SetActive(_fullLog, false);
    SetActive(_SplitLog1, true);
    SetActive(_SplitLog2, true);
}

void EndGameCoopLog::AnimateSplit() {
    if (auto* sound = RiloCore::SoundManager::instance()) sound->Play(BREAK_SOUND, 1.0f, 1.0f, 0);
    // The halves part along a diagonal, the first by (140, 140) and the second by (-140, -140).
    // The amounts are relative to where each half lies, so they need no knowledge of its place.
    TweenAdd(_SplitLog1.get(), {SPLIT_DISTANCE, SPLIT_DISTANCE});
    TweenAdd(_SplitLog2.get(), {-SPLIT_DISTANCE, -SPLIT_DISTANCE});
}

void EndGameCoopLog::TweenAdd(engine::GameObject* part, engine::Vector2 amount) {
    if (part)
        engine::Tween::MoveBy(part, {amount.x, amount.y, 0}, SPLIT_DURATION).SetEase(engine::Ease::Linear);
}

void EndGameCoopLog::EmitParticles(bool emit) {
    if (_particleSystem) _particleSystem->settings.emission.enabled = emit;
}

void EndGameCoopRamp::SetLooks(engine::GameObject* broken, engine::GameObject* fixed) {
    _broken = broken;
    _fixed = fixed;
}

void EndGameCoopRamp::Fix() {
    SetActive(_broken, false);
    SetActive(_fixed, true);
}

}  // namespace EndGameCoop
