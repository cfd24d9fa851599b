#pragma once

#include "drag/DragManagerBase.h"
#include "engine/core/Event.h"

namespace RiloCore {

class DragDropItem;
class DropZone;

// Judges the drops of its items (all DragDropItems) into its zones (all DropZones) and tells when a
// group's zones are all filled. Every drop that misses a free zone of its own ID doubles the reach
// of the next drop of any of its items; the first good drop resets it.
class DragDropManagerBase : public DragManagerBase {
  public:
    // The group whose every zone now holds an item.
    engine::Event<int> OnGroupCompletedAction;

    // The first free, active zone in list order within reach: one of the item's ID if there is one
    // (which resets the miss count), else one of any ID (a miss, as is finding none).
    DropZone* GetNearestDropZoneInProperDistance(const DragDropItem& item);
    // The first free, active zone of the item's ID in list order whose box meets the item's; it
    // leaves the miss count alone.
    DropZone* GetProperOverlappingDropZone(const DragDropItem& item) const;

    int failCounter() const { return _failCounter; }

  protected:
    DragDropManagerBase() = default;

    // Overridable, in slot order after those of the base.
    void Awake() override;

  public:
    // After an item has settled in a zone by a drag: raises the group event when that filled the
    // item's group.
    virtual void OnItemFitInsideDropZone(DragDropItem& item, DropZone& dropZone);

  private:
    bool IsGroupCompleted(int group) const;
    // The first zone in list order that is active, free, within the distance and of the ID unless
    // anyId.
    DropZone* FirstFreeZoneWithin(const DragDropItem& item, float threshold, bool anyId) const;

    int _failCounter = 0;
};

}  // namespace RiloCore
