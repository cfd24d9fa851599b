#pragma once

#include <map>
#include <vector>

#include "drag/DragDropManagerBase.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace RiloCore {

class DropZonesGroup;

// A drop manager whose zones come in prepared sets (one stack, one pile) of which a play uses a few:
// it picks at random which sets are played and in which order, moves each to the place of its
// stage, gives the set's zones and their items the stage's group and removes the sets left over.
// The derived manager calls, when it first starts and with the same number of played sets:
// CacheDropZonesGroupsPositions, RandomizeDropZonesGroups, FixDropZonesGroupsPositions,
// RemoveAndDestroyNotUsedGroup, then RefreshDropZonesVisibility and ShowOnlyItemsOfGroup(0).
//
// Items belong to a zone by ID, so a zone ID may be in one set only: in two sets played together
// the item would take the later stage and leave the earlier one with an empty zone for good.
class GroupedDropZonesDragDropManagerBase : public DragDropManagerBase {
  public:
    // Scene set-up: every set of the scene; the first ones, in this order, mark the stages' places.
    void SetDropZonesGroups(const std::vector<DropZonesGroup*>& groups);
    // After the set-up: the played sets in stage order.
    const std::vector<engine::Ref<DropZonesGroup>>& dropZonesGroups() const { return _dropZonesGroups; }

  protected:
    GroupedDropZonesDragDropManagerBase() = default;

    // Keeps the world positions of the first visibleGroupsAmount sets under the group each has in the
    // scene. Checks the scene's zone IDs first: an ID in two sets is logged as an error naming it.
    void CacheDropZonesGroupsPositions(int visibleGroupsAmount);
    // Shuffles the items (and their order in the panel row) and the sets; the first
    // visibleGroupsAmount sets take groups 0, 1, ... and every other set the unused group, each
    // set's zones and the items of their IDs alike.
    void RandomizeDropZonesGroups(int visibleGroupsAmount);
    // Moves each played set to the next cached place of its group; a group short of places is
    // logged and its set stays where it is.
    void FixDropZonesGroupsPositions(int visibleGroupsAmount);
    // The default removal, and the unused sets with it.
    void RemoveAndDestroyNotUsedGroup() override;

    std::vector<engine::Ref<DropZonesGroup>> _dropZonesGroups;
    std::map<int, std::vector<engine::Vector3>> _originalDropZonesGroupsPositions;

  private:
    // False, with an error naming each ID found in more than one set.
    bool CheckZoneIdsAreUniqueAmongSets() const;
    void SetGroupOfSetAndItsItems(DropZonesGroup& set, int group);
};

}  // namespace RiloCore
