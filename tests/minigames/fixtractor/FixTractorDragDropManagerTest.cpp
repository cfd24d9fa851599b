/*
 * Deals eight parts for each of twenty seeds and checks which go to the first stage, which to the
 * closing stage and which start out fitted. EightParts builds the scene and steps one frame, so
 * the deal is done before the test looks; from then on the test only reads groups and states. Just
 * two parts have no tool place, so the closing stage often has fewer to take than it would like.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "drag/DropZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRuntime.h"
#include "minigames/fixtractor/FixTractorDragDropItem.h"
#include "minigames/fixtractor/FixTractorDragDropManager.h"

namespace {

using namespace engine;
using FixTractor::FixTractorDragDropItem;
using FixTractor::FixTractorDragDropManager;

// Eight parts, each with its hole; all but two carry a tool place. Dealt once, as the scene's first
// frame does.
struct EightParts {
    explicit EightParts(uint64_t seed) : w(WorldOptions{true, seed, 2048, 945}) {
        ui::UiRuntime::Install(w.world());
        // Build runs within the constructor's body, after the members have their first values, so
        // the manager it stores is not reset to null afterwards.
        Instantiate(ObjectTemplate{"Canvas", true, [this](GameObject& canvas) { Build(canvas); }});
        w.Step();
    }

    void Build(GameObject& canvas) {
        canvas.AddComponent<ui::Canvas>();
        GameObject* row = GameObject::CreateUI("Row", canvas.transform());
        std::vector<RiloCore::ZoneBase*> zones;
        std::vector<RiloCore::GroupedDragItemBase*> items;
        for (int i = 0; i < 8; ++i) {
            const std::string id = "part" + std::to_string(i);
            GameObject* hole = GameObject::CreateUI("Hole " + id, canvas.transform());
            GameObject* picture = GameObject::CreateUI("Picture", hole->transform());
            auto* zone = hole->AddComponent<RiloCore::DropZone>();
            zone->SetID(id);
            zone->SetImage(picture);
            GameObject* object = GameObject::CreateUI("Part " + id, row->transform());
            auto* part = object->AddComponent<FixTractorDragDropItem>();
            part->SetID(id);
            part->SetImages(nullptr, GameObject::CreateUI("Picture", object->transform()));
            // Only part0 and part1 are without a tool place; part2 to part7 carry one.
            part->SetHoldsToolPlace(i >= 2);
            zones.push_back(zone);
            items.push_back(part);
        }
        // The manager comes last, when all holes and parts exist, and gets both lists before the
        // first frame, in which it deals.
        manager = GameObject::Create("Manager")->AddComponent<FixTractorDragDropManager>();
        manager->SetZones(zones);
        manager->SetItems(items);
    }

    farmtest::TestWorld w;
    FixTractorDragDropManager* manager = nullptr;
};

// The last stage takes the next parts after the first four that no tool works on: with only two such
// parts it takes those of them not already dealt first, and never a part with a tool place.
TEST(FixTractorDragDropManager, TheLastStageTakesOnlyPartsWithoutToolPlaces) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        EightParts t(seed);
        int first = 0, last = 0, fitted = 0, freeOutsideFirst = 0;
        for (const auto& item : t.manager->items()) {
            // Build adds parts of this one type only, so the cast succeeds for every item.
            auto* part = dynamic_cast<FixTractorDragDropItem*>(item.get());
            if (part->Group() == 0) ++first;
            // Counts the parts that the closing stage could still take: those without a tool place
            // that the first stage left over.
            if (part->Group() != 0 && !part->HoldsToolPlace()) ++freeOutsideFirst;
            if (part->Group() == FixTractorDragDropManager::CLOSING_GROUP) {
                ++last;
                EXPECT_FALSE(part->HoldsToolPlace()) << part->ID();
            }
            if (part->Group() == RiloCore::DragManagerBase::NOT_USED_GROUP) {
                ++fitted;
                EXPECT_TRUE(part->InsideDropZone()) << part->ID();
            }
        }
        EXPECT_EQ(first, FixTractorDragDropManager::ITEMS_AMOUNT);
        // The closing stage must take all that are left over. If part0 is dealt first and part1 is
        // not, that is one part; if both are dealt first, it is none.
        EXPECT_EQ(last, freeOutsideFirst);
        // With four parts first and one last, 8 - 4 - 1 = 3 must start out fitted. The sum also
        // shows that no part ended up in some other group.
        EXPECT_EQ(fitted, 8 - first - last);
    }
}

}  // namespace
