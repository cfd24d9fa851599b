/*
 * Gives a plank its sounds, its final drop and the picture it leaves behind. The snap ends above
 * the gap, AnimateFitIntoHole then brings the plank down and reports back, and LayInGap copies its
 * picture onto the bridge so that the gap can be hidden.
 */
#include "minigames/passbridge/PassBridgeDragDropItem.h"

#include <utility>

#include "core/SoundManager.h"
#include "core/Utils.h"
#include "drag/DropZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace PassBridge {

namespace {

void PlayClip(const char* clip, float pitch = 1.0f) {
    if (auto* sound = RiloCore::SoundManager::instance()) sound->Play(clip, 1.0f, pitch, 0);
}

}  // namespace

void PassBridgeDragDropItem::Awake() {
    DragDropItem::Awake();
    SetDistanceToCheck(REACH);
}

void PassBridgeDragDropItem::LayInGap(const RiloCore::DropZone& gap) const {
    const engine::GameObject* picture = bigImage();
    const auto* image = picture ? picture->GetComponent<engine::ui::Image>() : nullptr;
    // The gap must already hang from its bridge: the copy becomes the gap's sibling and takes over
    // its local position unchanged.
    engine::Transform* bridge = gap.transform()->parent();
    if (!image || !bridge) return;
    engine::GameObject* mended = engine::GameObject::CreateUI("Mended " + gap.ID(), bridge);
    mended->rectTransform()->sizeDelta = picture->rectTransform()->sizeDelta;
    mended->transform()->SetLocalPosition(gap.transform()->localPosition());
    // Only the sign of the picture's x scale is carried over. A scale of -0.8 becomes -1, so a
    // flipped plank stays mirrored but is laid at full size.
    mended->transform()->SetLocalScale({picture->transform()->localScale().x < 0 ? -1.0f : 1.0f, 1, 1});
    // Under the gaps still open, which draw over the bridge.
    mended->transform()->SetSiblingIndex(gap.transform()->GetSiblingIndex());
    auto* mendedImage = mended->AddComponent<engine::ui::Image>();
    mendedImage->sprite = image->sprite;
    mendedImage->raycastTarget = false;
}

void PassBridgeDragDropItem::OnItemPointerDown() {
    PlayClip(PICK_UP_SOUND);
}

void PassBridgeDragDropItem::OnBeginSnapToDropZone(RiloCore::DropZone& /*dropZone*/) {
    if (auto* sound = RiloCore::SoundManager::instance()) sound->PlayEvent(FIT_EVENT, 0);
}

void PassBridgeDragDropItem::OnFailedToMatchDropZone() {
    PlayClip(NO_FIT_SOUND);
}

void PassBridgeDragDropItem::AnimateFitIntoHole(std::function<void()> onFinish) {
    // The plank moves to its local origin, so by now its parent's origin must be the place where
    // it should rest.
    engine::Tween::MoveLocal(gameObject(), {0, 0, 0}, DROP_DURATION).SetEase(engine::Ease::Linear);
    // The tween and the timer last equally long; starting the timer a frame later keeps onFinish
    // behind the end of the movement.
    RiloCore::Utils::ExecuteNextFrame(this, [this, onFinish = std::move(onFinish)]() mutable {
        RiloCore::Utils::SetTimer(this, DROP_DURATION, [onFinish = std::move(onFinish)] {
            if (onFinish) onFinish();
            PlayClip(SETTLED_SOUND, SETTLED_PITCH);
        });
    });
}

}  // namespace PassBridge
