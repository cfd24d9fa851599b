#include "drag/DragActionItemBase.h"

#include <algorithm>

#include "drag/ActionZoneBase.h"
#include "drag/DragActionManagerBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/services/Log.h"

namespace RiloCore {

void DragActionItemBase::SetManager(DragActionManagerBase* manager) {
    _manager = manager;
}

void DragActionItemBase::Awake() {
    GroupedDragItemBase::Awake();
    _collider = GetComponent<engine::BoxCollider2D>();
    if (!_collider) {
        engine::Log::Error("DragActionItemBase [" + name() + "] has no box collider");
        return;
    }
    _collider->SetEnabled(false);
}

void DragActionItemBase::ScaleBigImage(float factor) {
    GroupedDragItemBase::ScaleBigImage(factor);
    if (_collider) _collider->size = _collider->size * factor;
}

bool DragActionItemBase::IsInteractalbe() const {
    return !_currentZone && !IsTweenInProgress();
}

void DragActionItemBase::OnItemPointerDown() {
    SetCollidersEnabled(true);
}

void DragActionItemBase::OnItemPointerUp() {
    SetCollidersEnabled(false);
}

void DragActionItemBase::SetCollidersEnabled(bool enabled) {
    if (_collider) _collider->SetEnabled(enabled);
    if (_manager) _manager->SetEnabledColliderToProperApplyZones(*this, enabled);
}

bool DragActionItemBase::OnItemDragEnd() {
    // Released while drawn to an area, the tool stays and does its job.
    return static_cast<bool>(_currentZone);
}

void DragActionItemBase::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    const bool known = std::any_of(_currentCollisions.begin(), _currentCollisions.end(),
                                   [other](const auto& entry) { return entry.get() == other; });
    if (!known) _currentCollisions.emplace_back(other);
    HandleContact(other);
}

void DragActionItemBase::OnTriggerExit2D(engine::Collider2D* other) {
    // Leaving an area does not call off an attraction under way.
    std::erase_if(_currentCollisions, [other](const auto& entry) { return !entry || entry.get() == other; });
}

void DragActionItemBase::HandleContact(engine::Collider2D* other) {
    if (_returnToDragInProgress || _currentZone) return;
    auto* zone = other->GetComponent<ActionZoneBase>();
    if (!zone || zone->ID() != ID() || zone->ActionDone()) return;
    _currentZone = zone;
    TweenToActionPoint(*zone);
}

void DragActionItemBase::TweenToActionPoint(ActionZoneBase& zone) {
    const engine::Vector3 world = zone.ActionPoint()->position();
    engine::Transform* parent = transform()->parent();
    const engine::Vector3 target = parent ? parent->InverseTransformPoint(world) : world;
    StopSnapToOffsetPosition();
    engine::Ref<ActionZoneBase> area(&zone);
    TweenToPosition(target, ATTRACT_DURATION, [this, area] {
        if (area) OnReachedActionPoint(*area);
    });
}

void DragActionItemBase::OnComplete(bool canContinue) {
    if (_currentZone) _currentZone->SetActionDone(true);
    _currentZone = nullptr;
    if (_manager) _manager->OnItemFinishPerformOnZone(*this);
    if (!canContinue || !IsPointerDown()) {
        ForceEndDrag({});
        // A tool without a finger offset whose finger is gone is back at once, with no tween to wait
        // for: what waits for one (the group event) runs now.
        if (!IsTweenInProgress()) RunPendingNextTweenActions();
        return;
    }
    _returnToDragInProgress = true;
    StartSnapToOffsetPosition();
}

void DragActionItemBase::OnSnapToOffsetPositionStopped() {
    _returnToDragInProgress = false;
    std::erase_if(_currentCollisions, [](const auto& entry) { return !entry; });
    // Already over the next area, the tool moves on without the child leaving and coming back.
    if (!_currentCollisions.empty()) HandleContact(_currentCollisions.back().get());
}

}  // namespace RiloCore
