/*
 * Walks once through the list of chicks with a running index, growing each from nothing to its own
 * scale; arrivals beyond the end of the list do nothing.
 */
#include "minigames/endgamecoop/EndGameCoopPeekingChicks.h"

#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/AnimatedEntity.h"

namespace EndGameCoop {

void EndGameCoopPeekingChicks::SetChicks(const std::vector<engine::GameObject*>& chicks) {
    _chicks.assign(chicks.begin(), chicks.end());
}

void EndGameCoopPeekingChicks::ShowNext() {
    if (_lastIndex >= static_cast<int>(_chicks.size())) return;
    if (auto* sound = RiloCore::SoundManager::instance()) sound->Play(POP_SOUND, 1.0f, 1.0f, 0);
    // The index moves on even when the chick no longer exists, so the next arrival gets the next
    // chick.
    engine::GameObject* chick = _chicks[_lastIndex++].get();
    if (!chick) return;
    // The scale has to be read before it is zeroed below, as it is the tween's goal.
    const engine::Vector3 scale = chick->transform()->localScale();
    chick->SetActive(true);
    chick->transform()->SetLocalScale({});
    engine::Tween::Scale(chick, scale, POP_DURATION).SetEase(engine::Ease::OutBack);
    // Out of hiding with a happy jump.
    if (auto* animator = chick->GetComponent<engine::Animator>())
        animator->Play(Farm::AnimatedEntity::JUMP_STATE, 0, 0);
}

}  // namespace EndGameCoop
