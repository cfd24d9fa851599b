#pragma once

#include <array>
#include <vector>

#include "drag/DragDropManagerBase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Puzzle {

// Offers the pieces of one board at a time. Each play uses a random choice of every board's holes,
// and the panel offers the pieces in a random order. A placed piece disappears with its hole,
// leaving the board's own picture.
class PuzzleDragDropManager : public RiloCore::DragDropManagerBase {
  public:
    static constexpr int GROUPS_AMOUNT = 3;
    // How many holes of board 0, 1 and 2 a play uses.
    static constexpr std::array<int, GROUPS_AMOUNT> ITEMS_PER_GROUPS{3, 4, 4};

    // Scene set-up: the picture of each stage, in group order.
    void SetBoards(const std::vector<engine::GameObject*>& boards);

    // Shows the board of the group and hides the others.
    void ShowGroupBackground(int group);
    // Shuffles the pieces and the holes and drops from play the holes (and their pieces) beyond each
    // board's count.
    void RandomizeDropZones();
    // Moves every piece into the panel row in list order.
    void SendItemsToPanel();

    void OnItemFitInsideDropZone(RiloCore::DragDropItem& item, RiloCore::DropZone& dropZone) override;

  protected:
    void Start() override;
    void OnGroupPanelAboutToShow(int group) override;

  private:
    // Marks the first piece of the ID as unused.
    void DropItemWithID(const std::string& id);

    std::vector<engine::Ref<engine::GameObject>> _boards;
};

}  // namespace Puzzle
