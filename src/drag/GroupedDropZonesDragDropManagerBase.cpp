/*
 * Deals the zone sets of a scene out to the stages of a play. Caching has to come before the
 * shuffle and placing after it, because places are stored under the groups the sets have in the
 * scene and looked up by the groups RandomizeDropZonesGroups deals out. For the played sets, the
 * index in the shuffled _dropZonesGroups is also the stage number. The sets left over carry
 * NOT_USED_GROUP until RemoveAndDestroyNotUsedGroup takes them away.
 */
#include "drag/GroupedDropZonesDragDropManagerBase.h"

#include <algorithm>
#include <string>

#include "core/ExtensionFunctions.h"
#include "drag/DropZone.h"
#include "drag/DropZonesGroup.h"
#include "drag/GroupedDragItemBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"

namespace RiloCore {

void GroupedDropZonesDragDropManagerBase::SetDropZonesGroups(const std::vector<DropZonesGroup*>& groups) {
    _dropZonesGroups.assign(groups.begin(), groups.end());
}

bool GroupedDropZonesDragDropManagerBase::CheckZoneIdsAreUniqueAmongSets() const {
    std::map<std::string, const DropZonesGroup*> setOfId;
    bool unique = true;
    for (const auto& set : _dropZonesGroups) {
        if (!set) continue;
        for (const auto& zone : set->DropZones()) {
            if (!zone) continue;
            // emplace leaves an existing entry alone, so the entry names the first set that had
            // the ID. An ID repeated within one set passes.
            const auto [entry, inserted] = setOfId.emplace(zone->ID(), set.get());
            if (inserted || entry->second == set.get()) continue;
            engine::Log::Error("Zone ID [" + zone->ID() + "] is in the zone sets [" + entry->second->name() +
                               "] and [" + set->name() +
                               "]: played together, one stage would wait for an "
                               "item that the other took");
            unique = false;
        }
    }
    return unique;
}

void GroupedDropZonesDragDropManagerBase::CacheDropZonesGroupsPositions(int visibleGroupsAmount) {
    if (visibleGroupsAmount <= 0) return;
    // With a single set played no two sets ever meet.
    if (visibleGroupsAmount > 1) CheckZoneIdsAreUniqueAmongSets();
    const int count = std::min(visibleGroupsAmount, static_cast<int>(_dropZonesGroups.size()));
    for (int i = 0; i < count; ++i) {
        const DropZonesGroup* set = _dropZonesGroups[i].get();
        if (!set) continue;
        // Places are added to those already stored, so a second call would list them twice.
        _originalDropZonesGroupsPositions[set->GetGroup()].push_back(set->transform()->position());
    }
}

void GroupedDropZonesDragDropManagerBase::RandomizeDropZonesGroups(int visibleGroupsAmount) {
    ExtensionFunctions::Shuffle(_items);
    for (size_t i = 0; i < _items.size(); ++i) {
        if (_items[i]) _items[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    }
    ExtensionFunctions::Shuffle(_dropZonesGroups);
    const int count = static_cast<int>(_dropZonesGroups.size());
    // With five sets and two played, sets 2, 3 and 4 become unused here. An amount of zero or less
    // makes every set unused.
    for (int i = std::max(visibleGroupsAmount, 0); i < count; ++i) {
        if (_dropZonesGroups[i]) SetGroupOfSetAndItsItems(*_dropZonesGroups[i], NOT_USED_GROUP);
    }
    // The played sets last, so an item whose ID is also in an unplayed set keeps its stage.
    for (int g = 0; g < std::min(visibleGroupsAmount, count); ++g) {
        if (_dropZonesGroups[g]) SetGroupOfSetAndItsItems(*_dropZonesGroups[g], g);
    }
}

void GroupedDropZonesDragDropManagerBase::SetGroupOfSetAndItsItems(DropZonesGroup& set, int group) {
    set.SetGroup(group);
    for (const auto& zone : set.DropZones()) {
        if (!zone) continue;
        // The whole item list is searched, so several items with one ID all take the group, and
        // the last set dealt with wins. An item whose ID no zone has keeps its group.
        for (const auto& item : _items) {
            if (item && item->ID() == zone->ID()) item->SetGroup(group);
        }
    }
}

void GroupedDropZonesDragDropManagerBase::FixDropZonesGroupsPositions(int visibleGroupsAmount) {
    // Counts the places handed out per group, from zero at each call, so a repeated call with the
    // same groups gives the same places.
    std::map<int, size_t> placesTaken;
    const int count = std::min(visibleGroupsAmount, static_cast<int>(_dropZonesGroups.size()));
    for (int i = 0; i < count; ++i) {
        DropZonesGroup* set = _dropZonesGroups[i].get();
        if (!set) continue;
        const int group = set->GetGroup();
        const auto places = _originalDropZonesGroupsPositions.find(group);
        size_t& taken = placesTaken[group];
        if (places == _originalDropZonesGroupsPositions.end() || taken >= places->second.size()) {
            engine::Log::Error("No stage place is left for the zone set [" + set->name() + "] of group " +
                               std::to_string(group));
            continue;
        }
        // With places P0 and P1 cached for groups 0 and 1 and the sets shuffled to C, A, B, set C
        // gets group 0 and moves to P0, and A gets group 1 and moves to P1.
        set->transform()->SetPosition(places->second[taken++]);
    }
}

void GroupedDropZonesDragDropManagerBase::RemoveAndDestroyNotUsedGroup() {
    // A set's group is read from its first zone, so the sets are picked out before the zones go.
    std::vector<DropZonesGroup*> unused;
    for (const auto& set : _dropZonesGroups) {
        // GetGroup answers NOT_USED_GROUP for a set without a first zone, so such a set is removed
        // as well.
        if (set && set->GetGroup() == NOT_USED_GROUP) unused.push_back(set.get());
    }
    DragDropManagerBase::RemoveAndDestroyNotUsedGroup();
    std::erase_if(_dropZonesGroups, [&unused](const engine::Ref<DropZonesGroup>& set) {
        return !set || std::find(unused.begin(), unused.end(), set.get()) != unused.end();
    });
    for (DropZonesGroup* set : unused) engine::Destroy(set->gameObject());
}

}  // namespace RiloCore
