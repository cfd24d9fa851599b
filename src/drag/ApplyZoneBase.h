#pragma once

#include "drag/ZoneBase.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
}

namespace RiloCore {

// An area that a tool of its own ID works on by being held over it: the work is done once the tool
// has touched it for `applyDuration` seconds in all, over as many passes as it takes. Its collider
// is on only while such a tool is held.
class ApplyZoneBase : public ZoneBase {
  public:
    void SetEnabledCollider(bool enable);
    bool NeedApply() const { return _applyProgress < 1; }
    float applyProgress() const { return _applyProgress; }
    // One frame of work: adds the frame time, shows the progress, then lets the area finish early.
    void Apply();

    void SetApplyDuration(float seconds) { _applyDuration = seconds; }
    float applyDuration() const { return _applyDuration; }
    engine::BoxCollider2D* collider() const { return _collider.get(); }

    // Overridable, in slot order.
  protected:
    ApplyZoneBase() = default;
    void Awake() override;
    virtual void OnForcedFinish() {}
    virtual bool ShouldForceFinish(float /*progress*/) { return false; }
    // Shows the work at this progress; progress never decreases and ends at exactly 1.
    virtual void OnApply(float progress) = 0;

  private:
    engine::Ref<engine::BoxCollider2D> _collider;
    float _applyProgress = 0;
    float _applyDuration = 1;
};

}  // namespace RiloCore
