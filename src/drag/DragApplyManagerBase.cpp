/*
 * Gives the tools in the item list a pointer to this manager at Awake, then links them to areas by
 * ID when colliders are switched and by group when completion is judged.
 */
#include "drag/DragApplyManagerBase.h"

#include "drag/ApplyZoneBase.h"
#include "drag/DragApplyItemBase.h"

namespace RiloCore {

void DragApplyManagerBase::Awake() {
    for (const auto& item : _items) {
        if (auto* tool = dynamic_cast<DragApplyItemBase*>(item.get())) tool->SetManager(this);
    }
}

void DragApplyManagerBase::SetEnabledColliderToProperApplyZones(const DragApplyItemBase& item, bool enabled) {
    for (const auto& entry : _zones) {
        auto* zone = dynamic_cast<ApplyZoneBase*>(entry.get());
        if (zone && zone->ID() == item.ID()) zone->SetEnabledCollider(enabled);
    }
}

void DragApplyManagerBase::OnItemAppliedToZone(DragApplyItemBase& item) {
    if (IsGroupCompleted(item.Group())) OnGroupCompletedAction.Invoke(&item);
}

bool DragApplyManagerBase::IsGroupCompleted(int group) const {
    for (const auto& entry : _zones) {
        const auto* zone = dynamic_cast<const ApplyZoneBase*>(entry.get());
        if (zone && zone->Group() == group && zone->NeedApply()) return false;
    }
    // Reached when no area of the group still needs applying, which includes a group number that
    // no area carries.
    return true;
}

}  // namespace RiloCore
