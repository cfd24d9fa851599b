/*
 * Hides the item's bubble when a finger goes down on it and shows it again once the item is back
 * at its starting position.
 */
#include "game/BubbleDragDropItem.h"

#include "engine/core/GameObject.h"

namespace Farm {

void BubbleDragDropItem::SetBubble(engine::GameObject* bubble) {
    _bubble = bubble;
}

void BubbleDragDropItem::HideBubble() {
    if (_bubble) _bubble->SetActive(false);
}

void BubbleDragDropItem::OnItemPointerDown() {
    HideBubble();
}

void BubbleDragDropItem::OnBackToStartingPosition() {
    RiloCore::DragDropItem::OnBackToStartingPosition();
    if (_bubble) _bubble->SetActive(true);
}

}  // namespace Farm
