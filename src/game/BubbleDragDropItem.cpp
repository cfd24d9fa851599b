#include "game/BubbleDragDropItem.h"

#include "core/SoundManager.h"
#include "engine/core/GameObject.h"

namespace Farm {

void BubbleDragDropItem::SetBubble(engine::GameObject* bubble) {
    _bubble = bubble;
}

void BubbleDragDropItem::OnItemPointerDown() {
    HideBubble();
    PlayClip(PickUpSound());
}

void BubbleDragDropItem::OnBackToStartingPosition() {
    RiloCore::DragDropItem::OnBackToStartingPosition();
    if (_bubble) _bubble->SetActive(true);
}

void BubbleDragDropItem::HideBubble() {
    if (_bubble) _bubble->SetActive(false);
}

void BubbleDragDropItem::PlayClip(const char* clip) {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(clip, 1, 1, 0, false);
}

}  // namespace Farm
