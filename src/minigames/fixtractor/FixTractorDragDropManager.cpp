/*
 * Deals the tractor's parts into stages and keeps each hole's group in step with its part. Start
 * must deal before it shows group 0, as the groups are set by the dealing. Holes are found by ID,
 * and their pictures are hidden once filled.
 */
#include "minigames/fixtractor/FixTractorDragDropManager.h"

#include "core/ExtensionFunctions.h"
#include "drag/DropZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/fixtractor/FixTractorDragDropItem.h"

namespace FixTractor {

void FixTractorDragDropManager::Start() {
    RandomizeItems();
    ShowOnlyItemsOfGroup(0);
}

void FixTractorDragDropManager::RandomizeItems() {
    RiloCore::ExtensionFunctions::Shuffle(_items);
    for (size_t i = 0; i < _items.size(); ++i) {
        if (_items[i]) _items[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    }
    int closing = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
        auto* part = dynamic_cast<FixTractorDragDropItem*>(_items[i].get());
        if (!part) continue;
        int group = NOT_USED_GROUP;
        // With eight parts, slots 0 to 3 open the game. If slot 4 holds a tool place it is fitted
        // at once, slots 5 and 6 become the closing pair, and slot 7 is fitted too.
        if (static_cast<int>(i) < ITEMS_AMOUNT) {
            group = 0;
        } else if (closing < CLOSING_ITEMS_AMOUNT && !part->HoldsToolPlace()) {
            group = CLOSING_GROUP;
            ++closing;
        }
        part->SetGroup(group);
        RiloCore::DropZone* zone = FirstZoneWithID(part->ID());
        if (!zone) continue;
        zone->SetGroup(group);
        if (group == NOT_USED_GROUP) {
            part->FitWithoutDrag(*zone);
            zone->ShowImage(false);
        }
    }
}

RiloCore::DropZone* FixTractorDragDropManager::FirstZoneWithID(const std::string& id) const {
    for (const auto& zone : _zones) {
        // The search stops at the first matching ID, even if that zone is no DropZone and the cast
        // gives null.
        if (zone && zone->ID() == id) return dynamic_cast<RiloCore::DropZone*>(zone.get());
    }
    return nullptr;
}

void FixTractorDragDropManager::OnItemFitInsideDropZone(RiloCore::DragDropItem& item,
                                                        RiloCore::DropZone& dropZone) {
    dropZone.ShowImage(false);
    RiloCore::DragDropManagerBase::OnItemFitInsideDropZone(item, dropZone);
}

}  // namespace FixTractor
