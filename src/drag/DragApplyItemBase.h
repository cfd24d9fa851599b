#pragma once

#include <utility>
#include <vector>

#include "drag/GroupedDragItemBase.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {
class BoxCollider2D;
}

namespace RiloCore {

class ApplyZoneBase;
class DragApplyManagerBase;

// A tool rubbed over areas of its own ID: while it is held, every such area it touches gets a
// routine that does one frame of its work each frame, starting in the frame after the contact.
// Leaving an area stops its routine and keeps its progress; releasing the tool leaves every area
// and sends the tool back to its place in the panel.
class DragApplyItemBase : public GroupedDragItemBase, public engine::ITriggerHandler {
  public:
    void SetManager(DragApplyManagerBase* manager);
    // While false, the running routines keep running but add no progress.
    void SetAllowApply(bool allow) { _allowApply = allow; }
    engine::BoxCollider2D* collider() const { return _collider.get(); }

    void ScaleBigImage(float factor) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  protected:
    DragApplyItemBase() = default;
    void Awake() override;
    void OnDisable() override;
    void OnItemPointerDown() override;
    void OnItemPointerUp() override;
    bool OnItemDragEnd() override { return false; }

    // Overridable, in slot order after those of the base.
    // The routine for the area has just been created.
    virtual void OnApplyStart(ApplyZoneBase& applyZone) = 0;
    // The tool has left an unfinished area; its routine has been stopped and removed.
    virtual void OnApplyStop(ApplyZoneBase& applyZone) = 0;
    // The area's work has reached 1; its routine has ended and been removed. A derived tool tells
    // the manager from here (OnItemAppliedToZone).
    virtual void OnApplyCompleted(ApplyZoneBase& applyZone) = 0;

    bool IsApplyInProgress() const { return !_applyRoutines.empty(); }
    DragApplyManagerBase* manager() const { return _manager.get(); }

  private:
    using ApplyRoutine = std::pair<engine::Ref<ApplyZoneBase>, engine::RoutineHandle>;

    engine::Routine ApplyRoutineFor(engine::Ref<ApplyZoneBase> zone);
    std::vector<ApplyRoutine>::iterator FindRoutine(const ApplyZoneBase* zone);
    void SetEnabledColliders(bool enabled);

    std::vector<ApplyRoutine> _applyRoutines;
    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Ref<DragApplyManagerBase> _manager;
    bool _allowApply = true;
};

}  // namespace RiloCore
