#pragma once

#include <vector>

#include "drag/GroupedDragItemBase.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
}  // namespace engine

namespace RiloCore {

class ActionZoneBase;
class DragActionManagerBase;

// A tool the child carries to an area of its ID: touching an open area draws the tool to the area's
// action point, where the derived tool does its job and then reports with OnComplete. A tool that
// may go on glides back under a finger still holding it; otherwise it goes back to its place.
class DragActionItemBase : public GroupedDragItemBase, public engine::ITriggerHandler {
  public:
    static constexpr double ATTRACT_DURATION = 0.6;

    void SetManager(DragActionManagerBase* manager);
    void ScaleBigImage(float factor) override;

    // The area the tool is moving to or working on.
    ActionZoneBase* currentZone() const { return _currentZone.get(); }
    engine::BoxCollider2D* collider() const { return _collider.get(); }

    void OnTriggerEnter2D(engine::Collider2D* other) final;
    void OnTriggerExit2D(engine::Collider2D* other) final;

  protected:
    DragActionItemBase() = default;
    void Awake() override;
    bool IsInteractalbe() const override;
    void OnSnapToOffsetPositionStopped() override;
    bool OnItemDragEnd() override;
    void OnItemPointerDown() override;
    void OnItemPointerUp() override;

    // Overridable, in slot order after those of the base.
    // The tool has arrived at the area's action point: play the action, then call OnComplete.
    virtual void OnReachedActionPoint(ActionZoneBase& actionZone) = 0;

    // The action on the current area is over; canContinue lets a tool still held go on.
    void OnComplete(bool canContinue);

  private:
    void HandleContact(engine::Collider2D* other);
    void TweenToActionPoint(ActionZoneBase& zone);
    void SetCollidersEnabled(bool enabled);

    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Ref<ActionZoneBase> _currentZone;
    bool _returnToDragInProgress = false;
    std::vector<engine::Ref<engine::Collider2D>> _currentCollisions;
    engine::Ref<DragActionManagerBase> _manager;
};

}  // namespace RiloCore
