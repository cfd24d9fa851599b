#pragma once

#include "drag/DragDropManagerBase.h"

namespace FixTractor {

class FixTractorDragDropItem;

// Offers the tractor's loose parts: four at the start, two more once the tools are put away. Every
// play chooses them anew; the other parts are on the tractor from the start.
class FixTractorDragDropManager : public RiloCore::DragDropManagerBase {
  public:
    static constexpr int ITEMS_AMOUNT = 4;
    // The stage after the three tool stages, and how many parts it offers.
    static constexpr int CLOSING_GROUP = 4;
    static constexpr int CLOSING_ITEMS_AMOUNT = 2;

    // Shuffles the parts into the panel's order and deals them: the first ITEMS_AMOUNT to group 0,
    // the next CLOSING_ITEMS_AMOUNT that no tool works on to the closing group, and the rest to the
    // unused group, fitted in their places at once. A part's first zone of its ID takes its group.
    void RandomizeItems();

    // The fitted part stays on the tractor, over its hole.
    void OnItemFitInsideDropZone(RiloCore::DragDropItem& item, RiloCore::DropZone& dropZone) override;

  protected:
    void Start() override;

  private:
    RiloCore::DropZone* FirstZoneWithID(const std::string& id) const;
};

}  // namespace FixTractor
