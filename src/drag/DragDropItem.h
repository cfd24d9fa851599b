#pragma once

#include "core/Bounds.h"
#include "drag/GroupedDragItemBase.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace RiloCore {

class DragDropManagerBase;
class DropZone;

// An item that is dropped into a free zone of its own ID: it glides in and stays there for good.
// A drop that fits nowhere sends it back to the panel.
class DragDropItem : public GroupedDragItemBase {
  public:
    enum class DropCheckType {
        Bounds = 0,    // the item's picture must overlap the zone's rectangle
        Distance = 1,  // the item must be near the zone's position
    };

    static constexpr double SNAP_TO_ZONE_DURATION = 0.3;
    static constexpr const char* NEGATIVE_FEEDBACK_EVENT = "NegativeFeedback";

    // Scene set-up.
    void SetSwitchParentOnFit(bool switchParent) { _switchParentOnFit = switchParent; }
    void SetDropCheckType(DropCheckType type) { _dropCheckType = type; }

    bool InsideDropZone() const { return _insideDropZone; }
    void SetInsideDropZone(bool inside) { _insideDropZone = inside; }
    // In the local units of the item's parent; doubled by the manager after each miss.
    float DistanceToCheck() const { return _distanceToCheck; }

    void SetManager(DragDropManagerBase* manager);
    // From the zone's position, seen in the item's parent, to the item's local position.
    float GetDistanceToDropZone(const DropZone& dropZone) const;
    // The world box of the big picture if shown, else of the thumbnail if shown, else of the item.
    Bounds GetBounds() const;
    // Placing from code (byDragAndDrop false) is immediate and silent: no hook, no group check.
    void SnapToDropZone(DropZone* dropZone, bool byDragAndDrop);

    bool IsAlreadyUsed() const override { return InsideDropZone(); }

  protected:
    void SetDistanceToCheck(float distance) { _distanceToCheck = distance; }

    bool IsInteractalbe() const override;
    bool OnItemDragEnd() override;

    // Overridable, in slot order after those of the base.
    // After every drop that does not fit.
    virtual void OnFailedToMatchDropZone() {}
    // Added to where the item settles in the zone.
    virtual engine::Vector2 GetSnapToDropZoneDestinationOffset() const { return {}; }
    // Last, when the item has settled in the zone.
    virtual void OnFitInsideDropZone(DropZone& /*dropZone*/) {}
    // When a drop fits and the glide into the zone begins.
    virtual void OnBeginSnapToDropZone(DropZone& /*dropZone*/) {}

  private:
    // Puts the item under the zone, just above the zone's picture.
    void MoveUnderZone(DropZone& dropZone);
    void SettleInDropZone(DropZone& dropZone);

    bool _insideDropZone = false;
    bool _switchParentOnFit = false;
    DropCheckType _dropCheckType = DropCheckType::Distance;
    float _distanceToCheck = 100;
    engine::Ref<DragDropManagerBase> _manager;
};

}  // namespace RiloCore
