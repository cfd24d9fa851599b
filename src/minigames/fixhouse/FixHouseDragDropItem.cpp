/*
 * Gives a house part its sounds for picking up, fitting and missing, and runs the short glide that
 * ends a right drop.
 */
#include "minigames/fixhouse/FixHouseDragDropItem.h"

#include <utility>

#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace FixHouse {

// The glide ends at local zero, so the part must already be a child of its hole. The timer starts
// a frame after the tween, and a part destroyed within that frame never calls onFinish.
void FixHouseDragDropItem::AnimateFitIntoHole(std::function<void()> onFinish) {
    engine::Tween::MoveLocal(gameObject(), {0, 0, 0}, FIT_DURATION).SetEase(engine::Ease::Linear);
    engine::Ref<FixHouseDragDropItem> self(this);
    RiloCore::Utils::ExecuteNextFrame(this, [self, onFinish = std::move(onFinish)] {
        if (self) RiloCore::Utils::SetTimer(self.get(), FIT_DURATION, onFinish);
    });
}

void FixHouseDragDropItem::OnItemPointerDown() {
    Farm::BubbleDragDropItem::OnItemPointerDown();
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(PICK_UP_SOUND);
}

void FixHouseDragDropItem::OnBeginSnapToDropZone(RiloCore::DropZone&) {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->PlayEvent(FIT_EVENT);
}

void FixHouseDragDropItem::OnFailedToMatchDropZone() {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(MISS_SOUND);
}

}  // namespace FixHouse
