#pragma once

#include "game/BubbleDragDropItem.h"

namespace FixTractor {

// A loose part of the tractor, with the sounds of picking it up and of fitting it or not.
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
    void OnItemPointerDown() override;
    void OnBeginSnapToDropZone(RiloCore::DropZone& dropZone) override;
    void OnFailedToMatchDropZone() override;

  private:
    bool _holdsToolPlace = false;
};

}  // namespace FixTractor
