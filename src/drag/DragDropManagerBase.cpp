/*
 * Answers an item's two kinds of drop question from one list of zones, and checks the item's group
 * after a dragged item has settled. The distance search also updates the miss count that widens
 * later searches, so it must be called just once per drop.
 */
#include "drag/DragDropManagerBase.h"

#include <cmath>

#include "drag/DragDropItem.h"
#include "drag/DropZone.h"
#include "engine/core/GameObject.h"

namespace RiloCore {

namespace {

DropZone* AsDropZone(const engine::Ref<ZoneBase>& zone) {
    return dynamic_cast<DropZone*>(zone.get());
}

bool IsFree(const DropZone& zone) {
    return zone.gameObject()->activeInHierarchy() && !zone.ContainsItem();
}

}  // namespace

void DragDropManagerBase::Awake() {
    for (const auto& item : _items) {
        if (auto* dropItem = dynamic_cast<DragDropItem*>(item.get())) dropItem->SetManager(this);
    }
}

DropZone* DragDropManagerBase::GetNearestDropZoneInProperDistance(const DragDropItem& item) {
    // The item's distance times two to the power of the miss count: a distance of 100 reaches 100,
    // 200 and 400 after 0, 1 and 2 misses.
    const float threshold = std::ldexp(item.DistanceToCheck(), _failCounter);
    DropZone* zone = FirstFreeZoneWithin(item, threshold, false);
    // Set from the same-ID search alone, so a zone of another ID found below still counts as a
    // miss.
    _failCounter = zone ? 0 : _failCounter + 1;
    // A free zone of another ID nearby only serves the negative feedback.
    if (!zone) zone = FirstFreeZoneWithin(item, threshold, true);
    return zone;
}

DropZone* DragDropManagerBase::FirstFreeZoneWithin(const DragDropItem& item, float threshold,
                                                   bool anyId) const {
    for (const auto& entry : _zones) {
        DropZone* zone = AsDropZone(entry);
        if (!zone || !IsFree(*zone) || (!anyId && zone->ID() != item.ID())) continue;
        if (item.GetDistanceToDropZone(*zone) < threshold) return zone;
    }
    return nullptr;
}

DropZone* DragDropManagerBase::GetProperOverlappingDropZone(const DragDropItem& item) const {
    const Bounds itemBounds = item.GetBounds();
    for (const auto& entry : _zones) {
        DropZone* zone = AsDropZone(entry);
        if (!zone || !IsFree(*zone) || zone->ID() != item.ID()) continue;
        if (zone->GetBounds().Intersects(itemBounds)) return zone;
    }
    return nullptr;
}

void DragDropManagerBase::OnItemFitInsideDropZone(DragDropItem& item, DropZone&) {
    if (IsGroupCompleted(item.Group())) OnGroupCompletedAction.Invoke(item.Group());
}

bool DragDropManagerBase::IsGroupCompleted(int group) const {
    for (const auto& entry : _zones) {
        const DropZone* zone = AsDropZone(entry);
        // Activity is not asked here, so a switched-off empty zone still holds its group open. A
        // group without zones counts as completed.
        if (zone && zone->Group() == group && !zone->ContainsItem()) return false;
    }
    return true;
}

}  // namespace RiloCore
