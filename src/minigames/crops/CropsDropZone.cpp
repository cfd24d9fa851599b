/*
 * Signals the box when an item is set, and empties the place again on request.
 */
#include "minigames/crops/CropsDropZone.h"

#include "drag/DragDropItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/crops/CropsBox.h"

namespace Crops {

void CropsDropZone::SetBox(CropsBox* box) {
    _myBox = box;
}

void CropsDropZone::Start() {
    ShowImage(false);
}

void CropsDropZone::OnItemSet() {
    if (_myBox) _myBox->OnItemFitInsideDropZone();
}

void CropsDropZone::ResetMe() {
    // Detached as well as hidden, since a fitted crop is moved under a new parent and would
    // otherwise stay with the box.
    if (RiloCore::DragDropItem* item = ContainsItem()) {
        item->gameObject()->SetActive(false);
        item->transform()->SetParent(nullptr, true);
    }
    SetContainsItem(nullptr);
    ShowImage(false);
}

}  // namespace Crops
