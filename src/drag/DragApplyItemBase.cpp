/*
 * Lets a held tool work on the areas it touches, with one routine for each. Pressing the tool
 * switches on its own collider and those of its areas; trigger contacts then start and stop
 * routines, and a routine calls Apply on its area frame by frame until the work is done. Contacts,
 * routines and deactivation share the list of running routines, so an entry has to go when its
 * routine ends.
 */
#include "drag/DragApplyItemBase.h"

#include <algorithm>

#include "drag/ApplyZoneBase.h"
#include "drag/DragApplyManagerBase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/services/Log.h"

namespace RiloCore {

void DragApplyItemBase::SetManager(DragApplyManagerBase* manager) {
    _manager = manager;
}

void DragApplyItemBase::Awake() {
    GroupedDragItemBase::Awake();
    _collider = GetComponent<engine::BoxCollider2D>();
    if (!_collider) {
        engine::Log::Error("DragApplyItemBase [" + name() + "] has no BoxCollider2D");
        return;
    }
    _collider->SetEnabled(false);
}

void DragApplyItemBase::OnDisable() {
    GroupedDragItemBase::OnDisable();
    // Deactivation has ended the routines; their areas keep their progress.
    _applyRoutines.clear();
}

void DragApplyItemBase::ScaleBigImage(float factor) {
    GroupedDragItemBase::ScaleBigImage(factor);
    // The factor multiplies the current size, so repeated calls build on each other: 2 and then
    // 0.5 give the first size back.
    if (_collider) _collider->size = _collider->size * factor;
}

void DragApplyItemBase::OnItemPointerDown() {
    SetEnabledColliders(true);
}

void DragApplyItemBase::OnItemPointerUp() {
    SetEnabledColliders(false);
}

void DragApplyItemBase::SetEnabledColliders(bool enabled) {
    if (_collider) _collider->SetEnabled(enabled);
    if (_manager) _manager->SetEnabledColliderToProperApplyZones(*this, enabled);
}

std::vector<DragApplyItemBase::ApplyRoutine>::iterator DragApplyItemBase::FindRoutine(
    const ApplyZoneBase* zone) {
    return std::find_if(_applyRoutines.begin(), _applyRoutines.end(),
                        [zone](const ApplyRoutine& entry) { return entry.first.get() == zone; });
}

void DragApplyItemBase::OnTriggerEnter2D(engine::Collider2D* other) {
    auto* zone = other ? other->GetComponent<ApplyZoneBase>() : nullptr;
    if (!zone || zone->ID() != ID() || !zone->NeedApply() || FindRoutine(zone) != _applyRoutines.end())
        return;
    // The routine waits a frame before it looks at the area, so its entry is already in the list
    // when it comes to remove it.
    _applyRoutines.emplace_back(zone, StartRoutine(ApplyRoutineFor(engine::Ref<ApplyZoneBase>(zone))));
    OnApplyStart(*zone);
}

void DragApplyItemBase::OnTriggerExit2D(engine::Collider2D* other) {
    auto* zone = other ? other->GetComponent<ApplyZoneBase>() : nullptr;
    // With a null zone this can match the entry of a destroyed area, so the null check below comes
    // before the entry is used.
    const auto entry = FindRoutine(zone);
    if (!zone || entry == _applyRoutines.end()) return;
    StopRoutine(entry->second);
    _applyRoutines.erase(entry);
    OnApplyStop(*zone);
}

engine::Routine DragApplyItemBase::ApplyRoutineFor(engine::Ref<ApplyZoneBase> zone) {
    // The work starts in the frame after the contact.
    co_await engine::NextFrame();
    while (true) {
        if (!zone) {
            // A destroyed area leaves an entry whose handle no longer holds it.
            std::erase_if(_applyRoutines, [](const ApplyRoutine& entry) { return !entry.first; });
            co_return;
        }
        if (_allowApply) {
            if (zone->NeedApply()) zone->Apply();
            if (!zone->NeedApply()) {
                zone->SetEnabledCollider(false);
                // Removed before the hook runs, so IsApplyInProgress no longer counts this area
                // and a later exit does not call OnApplyStop for it.
                if (const auto entry = FindRoutine(zone.get()); entry != _applyRoutines.end())
                    _applyRoutines.erase(entry);
                OnApplyCompleted(*zone);
                co_return;
            }
        }
        co_await engine::NextFrame();
    }
}

}  // namespace RiloCore
