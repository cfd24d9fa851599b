/*
 * Deals the house's parts into random groups at the start and finishes off each part that is
 * fitted. A part and its hole are matched by ID and get the same group number, which decides when
 * they are in play. Parts left over go to NOT_USED_GROUP, and are either fitted beforehand or have
 * their hole hidden. When a part fits, its last drop is animated, then the effect appears and the
 * hole may be turned off.
 */
#include "minigames/fixhouse/FixHouseDragDropManager.h"

#include <utility>
#include <vector>

#include "core/ExtensionFunctions.h"
#include "drag/DragItemsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "minigames/fixhouse/FixHouseDragDropItem.h"
#include "minigames/fixhouse/FixHouseDropZone.h"
#include "minigames/fixhouse/FixHouseFixEffect.h"

namespace FixHouse {

void FixHouseDragDropManager::SetFixEffect(std::shared_ptr<const engine::ObjectTemplate> effectTemplate,
                                           engine::Transform* parent) {
    _fixEffectTemplate = std::move(effectTemplate);
    _fixEffectParent = parent;
}

// The groups must be dealt before group 0 is shown, since dealing overwrites the numbers that
// choice goes by.
void FixHouseDragDropManager::Start() {
    // The layout pass of the frame that made the scene has placed the panel row already.
    RandomizeGroups();
    ShowOnlyItemsOfGroup(0);
}

// Sibling indexes follow the shuffled list, so the order of the parts among their siblings is
// random too. The lists are shuffled again after the split, and a list's place then becomes its
// group number.
void FixHouseDragDropManager::RandomizeGroups() {
    RiloCore::ExtensionFunctions::Shuffle(_items);
    for (size_t i = 0; i < _items.size(); ++i) {
        if (_items[i]) _items[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    }
    std::vector<std::vector<engine::Ref<RiloCore::GroupedDragItemBase>>> lists =
        RiloCore::ExtensionFunctions::Split(_items, GROUPS);
    RiloCore::ExtensionFunctions::Shuffle(lists);
    for (int list = 0; list < static_cast<int>(lists.size()); ++list) {
        for (int j = 0; j < static_cast<int>(lists[list].size()); ++j) {
            auto* part = dynamic_cast<RiloCore::DragDropItem*>(lists[list][j].get());
            if (!part) continue;
            // In list 1, the parts at places 0 to ITEMS_PER_GROUP - 1 get group 1, and the one at
            // ITEMS_PER_GROUP is the first left over.
            const int group = j < ITEMS_PER_GROUP ? list : NOT_USED_GROUP;
            part->SetGroup(group);
            RiloCore::DropZone* zone = FirstZoneWithId(part->ID());
            if (!zone) continue;
            zone->SetGroup(group);
            if (group != NOT_USED_GROUP) continue;
            const auto* hole = dynamic_cast<FixHouseDropZone*>(zone);
            // A hole that stays active would show as a gap, so its unused part is put in at once
            // and loses its bubble. Other unused holes are simply turned off.
            if (hole && hole->KeepActive()) {
                part->SnapToDropZone(zone, false);
                if (auto* fixPart = dynamic_cast<FixHouseDragDropItem*>(part)) fixPart->HideBubble();
            } else {
                zone->gameObject()->SetActive(false);
            }
        }
    }
}

// If several zones share an ID, the first in _zones is taken. Entries that are no DropZone are
// passed over, and null means that no hole matches.
RiloCore::DropZone* FixHouseDragDropManager::FirstZoneWithId(const std::string& id) const {
    for (const auto& entry : _zones) {
        auto* zone = dynamic_cast<RiloCore::DropZone*>(entry.get());
        if (zone && zone->ID() == id) return zone;
    }
    return nullptr;
}

// The base is told at once, while the callback comes a frame and 0.1 s later, so it checks that
// manager and hole still exist. The effect is spawned from the hole before the hole is turned off.
void FixHouseDragDropManager::OnItemFitInsideDropZone(RiloCore::DragDropItem& item,
                                                      RiloCore::DropZone& dropZone) {
    if (auto* part = dynamic_cast<FixHouseDragDropItem*>(&item)) {
        engine::Ref<FixHouseDragDropManager> self(this);
        engine::Ref<RiloCore::DropZone> hole(&dropZone);
        part->AnimateFitIntoHole([self, hole] {
            if (!self || !hole) return;
            if (self->_fixEffectTemplate)
                FixHouseFixEffect::Spawn(*self->_fixEffectTemplate, *hole, self->_fixEffectParent.get());
            const auto* fixHole = dynamic_cast<const FixHouseDropZone*>(hole.get());
            if (!fixHole || !fixHole->KeepActive()) hole->gameObject()->SetActive(false);
        });
    }
    RiloCore::DragDropManagerBase::OnItemFitInsideDropZone(item, dropZone);
}

}  // namespace FixHouse
