/*
 * Turns pointer and apply callbacks into tilt, sound and dust. Pressing starts the Working loop
 * and releasing stops it; in between, StartApplyAnimation and StopApplyAnimation flip _shouldWork,
 * which the loop polls.
 */
#include "minigames/crops/CropsRake.h"

#include <utility>

#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Crops {

void CropsRake::SetAnimator(engine::Animator* animator) {
    _animator = animator;
}

void CropsRake::SetDustPuff(engine::ObjectTemplate puff, engine::Transform* point) {
    _dustPuff = std::move(puff);
    _particleSystemPoint = point;
}

void CropsRake::OnItemPointerDown() {
    CropsDragApplyItemBase::OnItemPointerDown();
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(PICK_SOUND);
    // Ends a loop left from an earlier press, so two never scratch at once.
    StopRoutine(_working);
    _working = StartRoutine(Working());
    Rotate(HELD_ANGLE);
}

void CropsRake::OnItemPointerUp() {
    CropsDragApplyItemBase::OnItemPointerUp();
    StopRoutine(_working);
    Rotate(0);
}

void CropsRake::Rotate(float angle) {
    // A release within the 0.3 s tilt must end that tween first, or both would turn the same
    // object.
    engine::Tween::Stop(gameObject(), ROTATE_TWEEN_NAME);
    engine::Tween::RotateZ(gameObject(), angle, ROTATE_DURATION).SetName(ROTATE_TWEEN_NAME);
}

void CropsRake::SetWorking(bool working) {
    _shouldWork = working;
    if (_animator) _animator->SetBool(WORKING_BOOL, working);
}

void CropsRake::StartApplyAnimation() {
    SetWorking(true);
}

void CropsRake::StopApplyAnimation() {
    SetWorking(false);
}

engine::Routine CropsRake::Working() {
    while (true) {
        if (_shouldWork) {
            if (auto* sounds = RiloCore::SoundManager::instance()) sounds->PlayEvent(RAKE_EVENT);
            SpawnDustPuff();
            // Clearing _shouldWork during this wait is noticed only once the half second is over.
            co_await engine::WaitForSeconds(PUFF_INTERVAL);
        } else {
            co_await engine::NextFrame();
        }
    }
}

void CropsRake::SpawnDustPuff() {
    if (!_dustPuff.build || !_particleSystemPoint) return;
    engine::GameObject* puff = engine::Instantiate(_dustPuff, _particleSystemPoint->position(), 0);
    // Reparenting may rewrite the local scale, so the template's own is saved and put back.
    const engine::Vector3 scale = puff->transform()->localScale();
    puff->transform()->SetParent(_particleSystemPoint.get(), true);
    puff->transform()->SetLocalScale(scale);
    const auto* particles = puff->GetComponent<engine::ParticleSystem>();
    // Lets the dust live out its start lifetime; without a particle system the delay is 0.
    engine::Destroy(puff, particles ? particles->settings.startLifetimeMultiplier : 0);
}

}  // namespace Crops
