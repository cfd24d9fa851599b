#pragma once

#include "drag/DragManagerBase.h"
#include "engine/core/Event.h"

namespace RiloCore {

class DragActionItemBase;

// Owns carried tools (all DragActionItemBases) and the areas they work on (all ActionZoneBases), and
// tells when every area of a group is done, once the tool that did the last one has come to rest.
class DragActionManagerBase : public DragManagerBase {
  public:
    // The group whose every area is now done.
    engine::Event<int> OnGroupCompletedAction;

    // Switches the colliders of every area of the tool's ID.
    void SetEnabledColliderToProperApplyZones(const DragActionItemBase& item, bool enabled);

  protected:
    DragActionManagerBase() = default;

    // Overridable, in slot order after those of the base.
    void Awake() override;

  public:
    // After a tool has done an area: when that finished the tool's group, the group event is raised
    // as the tool's next position tween completes.
    virtual void OnItemFinishPerformOnZone(DragActionItemBase& item);

  private:
    bool IsGroupCompleted(int group) const;
};

}  // namespace RiloCore
