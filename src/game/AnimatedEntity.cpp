/*
 * Runs an endless idle loop as a routine that alternates breathing with an idle animation. Start
 * records the scale that every breath departs from, and stopping at any point returns to it. The
 * loop starts a second routine for the scale, so both handles have to be stopped together.
 */
#include "game/AnimatedEntity.h"

#include <vector>

#include "animation/SequencedScaleTweens.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Farm {

void AnimatedEntity::SetAnimator(engine::Animator* animator) {
    _animator = animator;
}

void AnimatedEntity::Awake() {
    // An animator given through SetAnimator beforehand is kept.
    if (!_animator) _animator = GetComponentInChildren<engine::Animator>(true);
}

void AnimatedEntity::Start() {
    // Has to come before StartIdle, whose StopIdle writes _startingScale back and would otherwise
    // apply the default of 1 x 1.
    const engine::Vector3 scale = transform()->localScale();
    _startingScale = {scale.x, scale.y};
    StartIdle();
}

void AnimatedEntity::StartIdle() {
    // Ends a loop already running, so that two never scale the object at once.
    StopIdle();
    _idleRoutine = StartRoutine(Idle());
}

void AnimatedEntity::StopIdle() {
    if (_idleRoutine.valid()) StopRoutine(_idleRoutine);
    if (_idleScaleRoutine.valid()) StopRoutine(_idleScaleRoutine);
    _idleRoutine = _idleScaleRoutine = {};
    // The scale is restored only after the routines and the tween have stopped, or they could
    // overwrite it.
    engine::Tween::Stop(gameObject());
    RestoreStartingScale();
}

void AnimatedEntity::PlayState(std::string_view state) {
    if (_animator) _animator->Play(state, 0, 0);
}

engine::Routine AnimatedEntity::WaitForCurrentState() {
    // Gives the animator a frame to enter a state just played, so that the length read is not the
    // previous state's.
    co_await engine::NextFrame();
    const float length = _animator ? _animator->GetCurrentAnimatorStateInfo(0).length : 0;
    co_await engine::WaitForSeconds{length};
}

engine::Routine AnimatedEntity::Idle() {
    PlayState(EMPTY_STATE);
    for (;;) {
        const std::vector<ScaleTween> breath{
            {{_startingScale.x, BREATH_STRETCH * _startingScale.y}, BREATH_HALF_SECONDS},
            {_startingScale, BREATH_HALF_SECONDS}};
        _idleScaleRoutine = StartRoutine(SequencedScaleTweens::Run(gameObject(), breath));
        // The pause can end in mid-breath, with y anywhere up to 1.07 times its start, hence the
        // restored scale before the animation plays.
        co_await engine::WaitForSeconds{engine::Random::Range(MIN_IDLE_PAUSE, MAX_IDLE_PAUSE)};
        StopRoutine(_idleScaleRoutine);
        _idleScaleRoutine = {};
        engine::Tween::Stop(gameObject());
        RestoreStartingScale();
        PlayState(IDLE_STATE);
        co_await WaitForCurrentState();
    }
}

void AnimatedEntity::RestoreStartingScale() {
    const engine::Vector3 scale = transform()->localScale();
    transform()->SetLocalScale({_startingScale.x, _startingScale.y, scale.z});
}

}  // namespace Farm
