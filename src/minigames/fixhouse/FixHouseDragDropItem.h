#pragma once

#include <functional>

#include "game/BubbleDragDropItem.h"

namespace FixHouse {

// A missing part of the house, as big as its hole when carried and fitted. A right drop glides it to
// 50 units above its hole, from where it drops in with a knock.
class FixHouseDragDropItem : public Farm::BubbleDragDropItem {
  public:
    static constexpr const char* PICK_UP_SOUND = "Pick Piece From Bubble";
    static constexpr const char* FIT_EVENT = "FixAssembleSuccessful";
    static constexpr const char* MISS_SOUND = "Fix Unsuccessful";
    static constexpr float DROP_HEIGHT = 50;
    static constexpr double FIT_DURATION = 0.1;

    // The last drop into the hole: to the hole's centre in 0.1 s; onFinish a frame and 0.1 s later.
    void AnimateFitIntoHole(std::function<void()> onFinish);

  protected:
    engine::Vector2 GetSnapToDropZoneDestinationOffset() const override { return {0, DROP_HEIGHT}; }
    void OnItemPointerDown() override;
    void OnBeginSnapToDropZone(RiloCore::DropZone& dropZone) override;
    void OnFailedToMatchDropZone() override;
};

}  // namespace FixHouse
