#pragma once

#include "drag/DragApplyItemBase.h"

namespace Crops {

// A tool of the raking stage: its working animation runs while it works on at least one bed.
class CropsDragApplyItemBase : public RiloCore::DragApplyItemBase {
  public:
    bool isPlaying() const { return _isPlaying; }

  protected:
    void OnApplyStart(RiloCore::ApplyZoneBase& applyZone) override;
    void OnApplyStop(RiloCore::ApplyZoneBase& applyZone) override;
    void OnApplyCompleted(RiloCore::ApplyZoneBase& applyZone) override;

    virtual void StartApplyAnimation() = 0;
    virtual void StopApplyAnimation() = 0;

  private:
    bool _isPlaying = false;
};

}  // namespace Crops
