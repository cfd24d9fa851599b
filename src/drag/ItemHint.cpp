/*
 * Swings an item's local x to either side in five timed steps, ending where it began. _isPlaying
 * bars a second start and tells StopHint whether _wiggleStartX has to be put back.
 */
#include "drag/ItemHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace RiloCore {

namespace {
constexpr const char* ROUTINE_NAME = "ItemHintWiggle";
}

void ItemHint::PlayHint() {
    if (_isPlaying) return;
    _isPlaying = true;
    StartRoutine(Wiggle(), ROUTINE_NAME);
}

void ItemHint::StopHint() {
    // Both have to end before the reset: the routine would start another step, and the running
    // tween would go on moving x.
    StopRoutine(ROUTINE_NAME);
    engine::Tween::Stop(gameObject(), TWEEN_NAME);
    if (_isPlaying) {
        engine::Vector3 position = transform()->localPosition();
        position.x = _wiggleStartX;
        transform()->SetLocalPosition(position);
    }
    _isPlaying = false;
}

void ItemHint::OnPointerDown(const engine::ui::PointerEventData&) {
    StopHint();
}

engine::Routine ItemHint::Wiggle() {
    _wiggleStartX = transform()->localPosition().x;
    const float x0 = _wiggleStartX;
    // From x = 100 the targets are 130, 70, 130, 70 and 100.
    for (float x :
         {x0 + WIGGLE_DISTANCE, x0 - WIGGLE_DISTANCE, x0 + WIGGLE_DISTANCE, x0 - WIGGLE_DISTANCE, x0}) {
        engine::Tween::MoveLocalX(gameObject(), x, STEP_DURATION)
            .SetEase(engine::Ease::Linear)
            .SetName(TWEEN_NAME);
        co_await engine::WaitForSeconds(STEP_DURATION);
        co_await engine::NextFrame();
    }
    _isPlaying = false;
}

}  // namespace RiloCore
