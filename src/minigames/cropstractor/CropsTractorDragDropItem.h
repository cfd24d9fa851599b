/*
 * Declares the crop piece as a set of overrides on DragDropItem's hooks, with the sounds and the
 * scale they use as constants. The piece adds no state of its own.
 */
#pragma once

#include "drag/DragDropItem.h"

namespace CropsTractor {

// A piece of the harvest that the child loads onto the trailer.
class CropsTractorDragDropItem : public RiloCore::DragDropItem {
  public:
    // Equals the 0.7 the scene applies to the thumb inside the bubble.
    static constexpr float BIG_IMAGE_SCALE = 0.7f;
    static constexpr const char* PICK_SOUND = "Pick Piece From Bubble";
    static constexpr const char* PLACE_EVENT = "FixAssembleSuccessful";
    static constexpr const char* MISS_SOUND = "Fix Unsuccessful";

    CropsTractorDragDropItem();

  protected:
    void Awake() override;
    void OnItemPointerDown() override;
    void OnBeginSnapToDropZone(RiloCore::DropZone& dropZone) override;
    void OnFitInsideDropZone(RiloCore::DropZone& dropZone) override;
    void OnFailedToMatchDropZone() override;
};

}  // namespace CropsTractor
