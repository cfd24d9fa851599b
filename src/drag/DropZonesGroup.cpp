/*
 * Gives a set of zones one group number and reads it back from the first zone, which speaks for
 * the whole set even if the others differ.
 */
#include "drag/DropZonesGroup.h"

#include "drag/DragManagerBase.h"
#include "drag/DropZone.h"
#include "engine/services/Log.h"

namespace RiloCore {

void DropZonesGroup::SetDropZones(const std::vector<DropZone*>& zones) {
    _dropZones.assign(zones.begin(), zones.end());
}

int DropZonesGroup::GetGroup() const {
    // An empty first reference counts as no zones, even if later ones are still there.
    if (_dropZones.empty() || !_dropZones.front()) {
        engine::Log::Error("DropZonesGroup [" + name() + "] has no zones to take a group from");
        return DragManagerBase::NOT_USED_GROUP;
    }
    return _dropZones.front()->Group();
}

void DropZonesGroup::SetGroup(int group) {
    for (const auto& zone : _dropZones) {
        if (zone) zone->SetGroup(group);
    }
}

}  // namespace RiloCore
