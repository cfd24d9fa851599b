/*
 * Deals a random choice of pieces to each group and shows one board at a time. Start shuffles
 * pieces and holes, retires those beyond each group's quota, fills the panel and opens group 0.
 * Later groups bring up their board through OnGroupPanelAboutToShow.
 */
#include "minigames/puzzle/PuzzleDragDropManager.h"

#include "core/ExtensionFunctions.h"
#include "drag/DragItemsPanel.h"
#include "drag/DropZone.h"
#include "drag/GroupedDragItemBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Puzzle {

void PuzzleDragDropManager::SetBoards(const std::vector<engine::GameObject*>& boards) {
    _boards.assign(boards.begin(), boards.end());
}

// The deal comes first because it marks the spare pieces and holes with NOT_USED_GROUP, which has
// to be done before the unused group is removed and the panel is filled.
void PuzzleDragDropManager::Start() {
    RandomizeDropZones();
    RemoveAndDestroyNotUsedGroup();
    SendItemsToPanel();
    RefreshDropZonesVisibility();
    ShowGroupBackground(0);
    ShowOnlyItemsOfGroup(0);
}

void PuzzleDragDropManager::RandomizeDropZones() {
    RiloCore::ExtensionFunctions::Shuffle(_items);
    for (size_t i = 0; i < _items.size(); ++i) {
        // Keeps the order in the hierarchy in step with the shuffled list.
        if (_items[i]) _items[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    }
    RiloCore::ExtensionFunctions::Shuffle(_zones);
    for (int group = 0; group < GROUPS_AMOUNT; ++group) {
        int kept = 0;
        for (const auto& zone : _zones) {
            if (!zone || zone->Group() != group) continue;
            // The first holes in shuffled order stay: with a quota of 4 and 6 holes in the group,
            // the last 2 are retired along with their pieces.
            if (kept < ITEMS_PER_GROUPS[group]) {
                ++kept;
                continue;
            }
            zone->SetGroup(NOT_USED_GROUP);
            DropItemWithID(zone->ID());
            zone->gameObject()->SetActive(false);
        }
    }
}

// Retires the first piece with this ID; an unknown ID changes nothing.
void PuzzleDragDropManager::DropItemWithID(const std::string& id) {
    for (const auto& item : _items) {
        if (item && item->ID() == id) {
            item->SetGroup(NOT_USED_GROUP);
            return;
        }
    }
}

void PuzzleDragDropManager::SendItemsToPanel() {
    RiloCore::DragItemsPanel* panel = Panel();
    if (!panel) return;
    for (const auto& item : _items) panel->AddItem(item.get());
}

// A group number without a board switches every board off.
void PuzzleDragDropManager::ShowGroupBackground(int group) {
    for (size_t i = 0; i < _boards.size(); ++i) {
        if (_boards[i]) _boards[i]->SetActive(static_cast<int>(i) == group);
    }
}

void PuzzleDragDropManager::OnGroupPanelAboutToShow(int group) {
    ShowGroupBackground(group);
}

void PuzzleDragDropManager::OnItemFitInsideDropZone(RiloCore::DragDropItem& item,
                                                    RiloCore::DropZone& dropZone) {
    // The zone holds the piece now: both go, and the board shows its own picture there.
    dropZone.gameObject()->SetActive(false);
    RiloCore::DragDropManagerBase::OnItemFitInsideDropZone(item, dropZone);
}

}  // namespace Puzzle
