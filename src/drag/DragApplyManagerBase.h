#pragma once

#include "drag/DragManagerBase.h"
#include "engine/core/Event.h"

namespace RiloCore {

class DragApplyItemBase;

// Owns the tools (all DragApplyItemBases) and areas (all ApplyZoneBases) of the rub-to-apply style
// and tells when every area of a group is done.
class DragApplyManagerBase : public DragManagerBase {
  public:
    // The tool whose work completed a group; its Group is the completed group.
    engine::Event<DragApplyItemBase*> OnGroupCompletedAction;

    // Switches the colliders of every area of the tool's ID.
    void SetEnabledColliderToProperApplyZones(const DragApplyItemBase& item, bool enabled);

  protected:
    DragApplyManagerBase() = default;

    // Overridable, in slot order after those of the base.
    void Awake() override;

  public:
    // A tool has finished an area: raises the group event when no area of the tool's group is left.
    virtual void OnItemAppliedToZone(DragApplyItemBase& item);

  private:
    bool IsGroupCompleted(int group) const;
};

}  // namespace RiloCore
