/*
 * Answers a tap on a zone with a sound, a wiggle of its item and a short pulse of its own scale.
 * _isPlaying is held from the tap to the end of the pulse or to deactivation, and taps in between
 * are ignored.
 */
#include "drag/ZoneHint.h"

#include "core/SoundManager.h"
#include "drag/DragItemBase.h"
#include "drag/ItemHint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace RiloCore {

void ZoneHint::OnPointerClick(const engine::ui::PointerEventData&) {
    if (_isPlaying || !ItemIsOnOffer()) return;
    _isPlaying = true;
    if (SoundManager* sounds = SoundManager::instance()) sounds->Play(SOUND, 1.0f, 1.0f, 0);
    _itemHint->PlayHint();
    StartRoutine(Pulse());
}

bool ZoneHint::ItemIsOnOffer() const {
    if (!_itemHint || !_itemHint->gameObject()->activeInHierarchy()) return false;
    // A placed item that stays in sight is no longer offered either.
    const auto* item = _itemHint->GetComponent<DragItemBase>();
    // An object without a DragItemBase has no used state, so being active is enough.
    return !item || !item->IsAlreadyUsed();
}

void ZoneHint::OnDisable() {
    if (!_isPlaying) return;
    _isPlaying = false;
    engine::Tween::Stop(gameObject());
    transform()->SetLocalScale(_restScale);
}

engine::Routine ZoneHint::Pulse() {
    // Taken anew for each pulse and kept in a field for OnDisable. As taps are ignored during a
    // pulse, a half-grown scale is not taken for the rest size.
    _restScale = transform()->localScale();
    const engine::Vector3 scale = _restScale;
    for (const engine::Vector3& to : {scale * PULSE_SCALE, scale}) {
        engine::Tween::Scale(gameObject(), to, STEP_DURATION).SetEase(engine::Ease::Linear);
        co_await engine::WaitForSeconds(STEP_DURATION);
        co_await engine::NextFrame();
    }
    _isPlaying = false;
}

}  // namespace RiloCore
