/*
 * Fills the panel with copies of one crop template, enters each in the item list and shows group
 * 0. The panel itself is hidden a frame after Start.
 */
#include "minigames/cropstractor/CropsTractorDragDropManager.h"

#include "core/Utils.h"
#include "drag/DragItemsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/cropstractor/CropsTractorDragDropItem.h"

namespace CropsTractor {

void CropsTractorDragDropManager::Start() {
    // The delay lets other Start code of this frame, such as the scene controller's, add the items
    // first.
    RiloCore::Utils::ExecuteNextFrame(this, [this] {
        if (RiloCore::DragItemsPanel* panel = Panel()) panel->HideImmediately();
    });
}

void CropsTractorDragDropManager::InstantiateItems(const engine::ObjectTemplate& itemTemplate) {
    RiloCore::DragItemsPanel* panel = Panel();
    for (int i = 0; i < ITEMS_AMOUNT; ++i) {
        engine::GameObject* object = engine::Instantiate(itemTemplate);
        const engine::Vector3 scale = object->transform()->localScale();
        auto* item = object->GetComponent<CropsTractorDragDropItem>();
        // A copy without the item component is discarded, so fewer than ITEMS_AMOUNT may result.
        if (!item) {
            engine::Destroy(object);
            continue;
        }
        _items.emplace_back(item);
        item->SetManager(this);
        if (panel) panel->AddItem(item);
        // Puts back the copy's own scale in case joining the panel changed it.
        object->transform()->SetLocalScale(scale);
    }
    ShowOnlyItemsOfGroup(0);
}

}  // namespace CropsTractor
