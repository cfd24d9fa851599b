/*
 * Starts the tool's animation with the first bed it works on and keeps it running until no bed is
 * in progress, so overlapping beds share one run.
 */
#include "minigames/crops/CropsDragApplyItemBase.h"

#include "drag/DragApplyManagerBase.h"

namespace Crops {

void CropsDragApplyItemBase::OnApplyStart(RiloCore::ApplyZoneBase&) {
    if (_isPlaying) return;
    _isPlaying = true;
    StartApplyAnimation();
}

void CropsDragApplyItemBase::OnApplyStop(RiloCore::ApplyZoneBase&) {
    if (IsApplyInProgress()) return;
    _isPlaying = false;
    StopApplyAnimation();
}

void CropsDragApplyItemBase::OnApplyCompleted(RiloCore::ApplyZoneBase&) {
    if (!IsApplyInProgress()) {
        _isPlaying = false;
        StopApplyAnimation();
    }
    // Reported even while other beds are still in progress.
    if (RiloCore::DragApplyManagerBase* owner = manager()) owner->OnItemAppliedToZone(*this);
}

}  // namespace Crops
