/*
 * Spreads gaps and planks over the bridges at random, then mends a bridge piece by piece as planks
 * land. Start deals first, clears away what the deal left in NOT_USED_GROUP, and only then
 * refreshes the zones and shows the items of group 0. A group's number is the index of its bridge.
 * When a plank fits, the effect and the mended picture wait for the end of its drop.
 */
#include "minigames/passbridge/PassBridgeDragDropManager.h"

#include <string>

#include "core/ExtensionFunctions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"
#include "minigames/passbridge/PassBridgeDeal.h"
#include "minigames/passbridge/PassBridgeDragDropItem.h"
#include "minigames/passbridge/PassBridgeDropZone.h"
#include "minigames/passbridge/PassBridgeFixEffect.h"

namespace PassBridge {

void PassBridgeDragDropManager::SetBridges(const std::vector<engine::Transform*>& bridges) {
    _bridges.assign(bridges.begin(), bridges.end());
}

void PassBridgeDragDropManager::Start() {
    RandomizeGroups();
    RemoveAndDestroyNotUsedGroup();
    RefreshDropZonesVisibility();
    ShowOnlyItemsOfGroup(0);
}

bool PassBridgeDragDropManager::RandomizeGroups() {
    std::vector<PassBridgeDropZone*> zones;
    for (const auto& zone : _zones) {
        if (auto* gap = dynamic_cast<PassBridgeDropZone*>(zone.get())) zones.push_back(gap);
    }
    std::vector<PassBridgeDragDropItem*> planks;
    for (const auto& item : _items) {
        if (auto* plank = dynamic_cast<PassBridgeDragDropItem*>(item.get())) planks.push_back(plank);
    }
    // All gaps and planks begin as unused, and the deal below gives a bridge's group only to those
    // it picks. If no deal is found, they all stay unused.
    for (auto* zone : zones) zone->SetGroup(NOT_USED_GROUP);
    for (auto* plank : planks) plank->SetGroup(NOT_USED_GROUP);

    std::optional<PlankDeal> deal;
    // DealPlanks does not backtrack, so a failed deal is tried again with a new shuffle, up to
    // DEAL_TRIES times. The deal holds indices into the lists as last shuffled, so neither list
    // may be reordered before the indices are used below.
    for (int attempt = 0; attempt < DEAL_TRIES && !deal; ++attempt) {
        RiloCore::ExtensionFunctions::Shuffle(planks);
        RiloCore::ExtensionFunctions::Shuffle(zones);
        std::vector<DealPart> zoneParts, plankParts;
        for (const auto* zone : zones) zoneParts.push_back({zone->ID(), zone->MyType()});
        for (const auto* plank : planks) plankParts.push_back({plank->ID(), plank->MyType()});
        deal = DealPlanks(zoneParts, plankParts, static_cast<int>(_bridges.size()));
    }
    // Planks take the shuffled order among their siblings too, so their order does not follow the
    // set-up. This happens even when the deal failed.
    for (int i = 0; i < static_cast<int>(planks.size()); ++i) planks[i]->transform()->SetSiblingIndex(i);
    if (!deal) {
        engine::Log::Error("PassBridgeDragDropManager [" + name() + "] found no deal of " +
                           std::to_string(zones.size()) + " gaps and " + std::to_string(planks.size()) +
                           " planks to " + std::to_string(_bridges.size()) + " bridges");
        return false;
    }
    for (const PlankDeal::Gap& gap : deal->gaps) {
        PassBridgeDropZone* zone = zones[gap.zone];
        PassBridgeDragDropItem* plank = planks[gap.plank];
        const bool right = gap.side == BridgeSide::Right;
        // A right-hand gap uses the mirrored picture, and its plank is flipped along with it below
        // so that the two still match.
        zone->SetFlippedImage(right);
        zone->SetGroup(gap.bridge);
        // The parent is changed before the position is set, because anchoredPosition is measured
        // relative to the parent.
        zone->transform()->SetParent(_bridges[gap.bridge].get(), false);
        const engine::Vector2 place = right ? zone->RightPosition() : zone->LeftPosition();
        zone->rectTransform()->anchoredPosition = place;
        plank->SetGroup(gap.bridge);
        plank->SetFlippedImage(right);
    }
    return true;
}

void PassBridgeDragDropManager::OnItemFitInsideDropZone(RiloCore::DragDropItem& item,
                                                        RiloCore::DropZone& dropZone) {
    if (auto* plank = dynamic_cast<PassBridgeDragDropItem*>(&item)) {
        // The callback runs after the drop, when this call has long returned, so it holds Refs and
        // checks them in case the plank or the gap has gone by then.
        const engine::Ref<PassBridgeDragDropItem> placed(plank);
        const engine::Ref<RiloCore::DropZone> gap(&dropZone);
        plank->AnimateFitIntoHole([placed, gap] {
            if (!gap) return;
            PassBridgeFixEffect::Spawn(*gap);
            if (placed) placed->LayInGap(*gap);
            // The gap is hidden last, after the effect and the copied picture have both taken what
            // they need from it.
            gap->gameObject()->SetActive(false);
        });
    }
    // The base class hears of the fit at once, before the drop has finished, and also for items
    // that are not planks of this type.
    DragDropManagerBase::OnItemFitInsideDropZone(item, dropZone);
}

}  // namespace PassBridge
