/*
 * Answers taps with a sound and a jiggle whose strength grows by 5 per accepted tap: 5, 10, 15,
 * 20, then 5 again.
 */
#include "minigames/crops/CropsScarecrow.h"

#include "animation/TweenUtils.h"
#include "core/SoundManager.h"
#include "drag/DragDropItem.h"

namespace Crops {

namespace {
constexpr int SWAY_TIMES = 2;
constexpr float SWAY_DURATION = 0.1f;
}  // namespace

void CropsScarecrow::OnPointerClick(const engine::ui::PointerEventData&) {
    if (auto* sounds = RiloCore::SoundManager::instance())
        sounds->PlayEvent(RiloCore::DragDropItem::NEGATIVE_FEEDBACK_EVENT);
    // A tap during the sway gets the sound but neither counts nor restarts it; the callback below
    // clears the flag.
    if (_isPlaying) return;
    _isPlaying = true;
    ++_clickCounter;
    StartRoutine(Farm::TweenUtils::Jiggle(gameObject(), SWAY_STEP * _clickCounter, SWAY_TIMES, SWAY_DURATION,
                                          "", [this] { _isPlaying = false; }));
    if (_clickCounter == SWAY_STEPS) _clickCounter = 0;
}

}  // namespace Crops
