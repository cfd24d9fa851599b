#include "drag/ApplyZoneBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/services/Log.h"

namespace RiloCore {

void ApplyZoneBase::Awake() {
    _collider = GetComponent<engine::BoxCollider2D>();
    if (!_collider) {
        engine::Log::Error("ApplyZoneBase [" + name() + "] has no BoxCollider2D");
        return;
    }
    _collider->SetEnabled(false);
}

void ApplyZoneBase::SetEnabledCollider(bool enable) {
    if (_collider) _collider->SetEnabled(enable);
}

void ApplyZoneBase::Apply() {
    // A zero duration would divide by zero; it means the work is done at the first touch.
    const double step = _applyDuration > 0 ? engine::Time::deltaTime() / _applyDuration : 1.0;
    _applyProgress = std::min(static_cast<float>(_applyProgress + step), 1.0f);
    OnApply(_applyProgress);
    if (ShouldForceFinish(_applyProgress)) {
        _applyProgress = 1;
        OnForcedFinish();
    }
}

}  // namespace RiloCore
