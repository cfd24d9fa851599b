/*
 * Links carried tools to the areas they work on. Each tool gets a pointer back at start-up and
 * uses it to switch colliders and to report a finished area, after which the tool's group is
 * checked.
 */
#include "drag/DragActionManagerBase.h"

#include "drag/ActionZoneBase.h"
#include "drag/DragActionItemBase.h"

namespace RiloCore {

namespace {

ActionZoneBase* AsActionZone(const engine::Ref<ZoneBase>& zone) {
    return dynamic_cast<ActionZoneBase*>(zone.get());
}

}  // namespace

void DragActionManagerBase::Awake() {
    for (const auto& item : _items) {
        if (auto* tool = dynamic_cast<DragActionItemBase*>(item.get())) tool->SetManager(this);
    }
}

void DragActionManagerBase::SetEnabledColliderToProperApplyZones(const DragActionItemBase& item,
                                                                 bool enabled) {
    for (const auto& entry : _zones) {
        ActionZoneBase* zone = AsActionZone(entry);
        if (zone && zone->ID() == item.ID()) zone->SetEnabledCollider(enabled);
    }
}

void DragActionManagerBase::OnItemFinishPerformOnZone(DragActionItemBase& item) {
    const int group = item.Group();
    if (!IsGroupCompleted(group)) return;
    // The event waits for the tool's tween, and the manager may be gone by then, so the callback
    // holds a Ref instead of a bare pointer.
    engine::Ref<DragActionManagerBase> self(this);
    item.AddToOnNextTweenFinish([self, group] {
        if (self) self->OnGroupCompletedAction.Invoke(group);
    });
}

bool DragActionManagerBase::IsGroupCompleted(int group) const {
    for (const auto& entry : _zones) {
        const ActionZoneBase* zone = AsActionZone(entry);
        if (zone && zone->Group() == group && !zone->ActionDone()) return false;
    }
    // A group without a single action area also counts as completed.
    return true;
}

}  // namespace RiloCore
