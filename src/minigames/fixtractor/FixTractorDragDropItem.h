#pragma once

#include "game/BubbleDragDropItem.h"

namespace FixTractor {

// A loose part of the tractor. In the panel it shows its picture small inside a bubble; held and
// fitted it shows the picture at the tractor's scale.
class FixTractorDragDropItem : public Farm::BubbleDragDropItem {
  public:
    static constexpr const char* PICK_UP_SOUND = "Pick Piece From Bubble";
    static constexpr const char* FIT_SOUND_EVENT = "FixAssembleSuccessful";
    static constexpr const char* NO_FIT_SOUND = "Fix Unsuccessful";

    // Scene set-up: a tool works on the part, so it cannot be the one left for after the tools.
    void SetHoldsToolPlace(bool holdsToolPlace) { _holdsToolPlace = holdsToolPlace; }
    bool HoldsToolPlace() const { return _holdsToolPlace; }
    // Puts the part in its place at once, as if it had never been missing.
    void FitWithoutDrag(RiloCore::DropZone& dropZone);

  protected:
    const char* PickUpSound() const override { return PICK_UP_SOUND; }
    void OnBeginSnapToDropZone(RiloCore::DropZone& dropZone) override;
    void OnFailedToMatchDropZone() override { PlayClip(NO_FIT_SOUND); }

  private:
    bool _holdsToolPlace = false;
};

}  // namespace FixTractor
