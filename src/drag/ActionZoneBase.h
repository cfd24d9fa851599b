#pragma once

#include "drag/ZoneBase.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace RiloCore {

// An area where a carried tool does its job: the tool of its ID is drawn to its action point while
// the action is not yet done. Its trigger collider is on only while such a tool is held.
class ActionZoneBase : public ZoneBase {
  public:
    // Scene set-up; without it the zone's second child is the action point.
    void SetActionPoint(engine::Transform* actionPoint);

    engine::Transform* ActionPoint() const;
    bool ActionDone() const { return _actionDone; }
    void SetActionDone(bool done) { _actionDone = done; }
    void SetEnabledCollider(bool enable);
    engine::Collider2D* collider() const { return _collider.get(); }

  protected:
    ActionZoneBase() = default;
    // Overridable.
    void Awake() override;

  private:
    engine::Ref<engine::Transform> _actionPoint;
    engine::Ref<engine::Collider2D> _collider;
    bool _actionDone = false;
};

}  // namespace RiloCore
