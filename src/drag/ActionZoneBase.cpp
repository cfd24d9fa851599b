/*
 * Prepares an area for a carried tool at start-up: settles the point the tool is drawn to and
 * keeps the collider off until it is switched on.
 */
#include "drag/ActionZoneBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/services/Log.h"

namespace RiloCore {

void ActionZoneBase::SetActionPoint(engine::Transform* actionPoint) {
    _actionPoint = actionPoint;
}

void ActionZoneBase::Awake() {
    // A point set before Awake wins. Index 1 is the second child, so at least two children are
    // needed.
    if (!_actionPoint && transform()->childCount() > 1) _actionPoint = transform()->GetChild(1);
    if (!_actionPoint) engine::Log::Error("ActionZoneBase [" + name() + "] has no action point");
    _collider = GetComponent<engine::Collider2D>();
    if (!_collider) {
        engine::Log::Error("ActionZoneBase [" + name() + "] has no collider");
        return;
    }
    _collider->SetEnabled(false);
}

engine::Transform* ActionZoneBase::ActionPoint() const {
    // A zone without its point lets the tool work at the zone itself.
    return _actionPoint ? _actionPoint.get() : transform();
}

void ActionZoneBase::SetEnabledCollider(bool enable) {
    if (_collider) _collider->SetEnabled(enable);
}

}  // namespace RiloCore
