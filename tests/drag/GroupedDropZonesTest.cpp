/*
 * Checks a drop manager that plays only some of a scene's sets of zones, a different choice in a
 * different order each time. GroupedScene builds the sets, their items and the manager from a
 * SceneSets description, and seeds the world's random source first so that a seed fixes the
 * outcome. The manager does its work in Start, during the first frame, so a test only has to build
 * a scene and then look at the sets, items, positions and logged errors that are left. One test
 * compares many seeds; the others change a single detail of the usual six sets.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "DragScene.h"
#include "drag/DropZonesGroup.h"
#include "drag/GroupedDropZonesDragDropManagerBase.h"

namespace dragtest {
namespace {

// Sets kept in a play, one for each of the stages 0 to kPlayed - 1. The remaining kSets - kPlayed
// sets are destroyed.
constexpr int kPlayed = 3;
constexpr int kSets = 6;

// Set up as the games that use it set up on their first frame.
class StackedDropManager : public GroupedDropZonesDragDropManagerBase {
  protected:
    void Start() override {
        // The order matters. The places are recorded while the sets still have the groups the
        // scene gave them, the shuffle then gives sets to stages, and only after that can each set
        // move to its stage's place. Removal comes after the shuffle because the shuffle decides
        // which sets are unused.
        CacheDropZonesGroupsPositions(kPlayed);
        RandomizeDropZonesGroups(kPlayed);
        FixDropZonesGroupsPositions(kPlayed);
        RemoveAndDestroyNotUsedGroup();
        RefreshDropZonesVisibility();
        ShowOnlyItemsOfGroup(0);
    }
};

// Used both to build the scene and to check it. The sets stand 280 apart, so set 0 is at x = 300
// and set 2 at x = 860.
Vector2 SetPlace(int i) {
    return {300.0f + 280.0f * i, 600.0f};
}

// What a scene's sets are: the zone IDs of each, and the group each set has in the scene.
struct SceneSets {
    // ids[i] and groups[i] describe the same set, so both vectors need the same length.
    std::vector<std::vector<std::string>> ids;
    std::vector<int> groups;
};

// Six sets of two zones ("s<i>a", "s<i>b"); the first three mark stages 0, 1 and 2.
SceneSets SixSets() {
    SceneSets sets;
    for (int i = 0; i < kSets; ++i) {
        sets.ids.push_back({"s" + std::to_string(i) + "a", "s" + std::to_string(i) + "b"});
        // Sets 3 to 5 say group 0 as well, yet stage 0 is expected at the place of set 0, the
        // first of them.
        sets.groups.push_back(i < kPlayed ? i : 0);
    }
    return sets;
}

// Sets side by side, an item for every zone in the panel's row, and one item of an ID no zone has.
class GroupedScene {
  public:
    explicit GroupedScene(const SceneSets& sets, uint64_t seed = 1) {
        // Seeded before Build, since the manager draws its random numbers in the first frame.
        d.w.world().random().Seed(seed);
        d.Build([&](GameObject& canvas) {
            GameObject* panelObject = GameObject::CreateUI("Panel", canvas.transform());
            PlaceAt(panelObject, {1024, 100}, {1800, 180});
            GameObject* rowObject = GameObject::CreateUI("Row", panelObject->transform());
            rowObject->rectTransform()->sizeDelta = {0, 150};
            auto* row = rowObject->AddComponent<ui::HorizontalLayoutGroup>();
            row->SetEnabled(false);
            auto* panel = panelObject->AddComponent<DragItemsPanel>();
            panel->SetHorizontalLayoutGroup(row);

            std::vector<ZoneBase*> zones;
            std::vector<GroupedDragItemBase*> items;
            std::vector<DropZonesGroup*> groups;
            for (size_t i = 0; i < sets.ids.size(); ++i) {
                GameObject* setObject = GameObject::CreateUI("Set " + std::to_string(i), canvas.transform());
                PlaceAt(setObject, SetPlace(static_cast<int>(i)), {200, 200});
                std::vector<DropZone*> setZones;
                for (const std::string& id : sets.ids[i]) {
                    LoggedZone* zone = MakeZone(setObject, &log, "Zone " + id, id, sets.groups[i], {0, 0});
                    setZones.push_back(zone);
                    zones.push_back(zone);
                    // The items are made inside the row from the start, so this manager's Start
                    // does not add them to the panel.
                    items.push_back(MakeDropItem(rowObject, &log, id, id, sets.groups[i], {0, 0}));
                }
                auto* group = setObject->AddComponent<DropZonesGroup>();
                group->SetDropZones(setZones);
                groups.push_back(group);
                // Kept as Refs so that a test can count which sets survived the first frame.
                setObjects.emplace_back(setObject);
            }
            // No set has a zone with this ID, so no set can give the item a stage and it should
            // keep its group 1.
            loose = MakeDropItem(rowObject, &log, "Loose", "loose", 1, {0, 0});
            items.push_back(loose.get());
            manager = GameObject::Create("Manager", canvas.transform())->AddComponent<StackedDropManager>();
            manager->SetPanel(panel);
            manager->SetZones(zones);
            manager->SetItems(items);
            manager->SetDropZonesGroups(groups);
        });
    }

    DragWorld d;
    HookLog log;
    StackedDropManager* manager = nullptr;
    Ref<LoggedDropItem> loose;
    std::vector<Ref<GameObject>> setObjects;
};

TEST(GroupedDropZones, ThreeOfSixSetsArePlayedEachAtItsStagesPlaceWithItsOwnItems) {
    std::set<std::vector<std::string>> stackOrders, panelOrders;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        GroupedScene s(SixSets(), seed);
        const auto& played = s.manager->dropZonesGroups();
        ASSERT_EQ(played.size(), static_cast<size_t>(kPlayed));
        std::vector<std::string> order;
        // The stage each zone ID ended up in, taken from the played sets, to compare with the
        // items' groups.
        std::map<std::string, int> groupOfId;
        for (int g = 0; g < kPlayed; ++g) {
            ASSERT_TRUE(played[g]);
            EXPECT_EQ(played[g]->GetGroup(), g);
            EXPECT_TRUE(Near(played[g]->transform()->position(), {SetPlace(g).x, SetPlace(g).y, 0}));
            for (const auto& zone : played[g]->DropZones()) groupOfId[zone->ID()] = g;
            order.push_back(played[g]->name());
        }
        stackOrders.insert(order);

        int setsLeft = 0;
        // A live Ref counts as 1 and one whose object was destroyed as 0.
        for (const auto& object : s.setObjects) setsLeft += static_cast<bool>(object);
        EXPECT_EQ(setsLeft, kPlayed) << "the unplayed sets are gone";
        EXPECT_EQ(s.manager->zones().size(), 2u * kPlayed);

        // Every item left is of a played set and has its stage, but the one no zone knows.
        std::vector<std::string> panel;
        for (const auto& item : s.manager->items()) {
            ASSERT_TRUE(item);
            panel.push_back(item->ID());
            // The loose item has no entry in groupOfId. It is still part of the panel's order, so
            // it is skipped only after its ID was noted.
            if (item.get() == s.loose.get()) continue;
            ASSERT_TRUE(groupOfId.count(item->ID())) << item->ID();
            EXPECT_EQ(item->Group(), groupOfId[item->ID()]) << item->ID();
            // Stage 0 is the one being shown, so the items of later stages must be inactive.
            EXPECT_EQ(item->gameObject()->activeSelf(), item->Group() == 0) << item->ID();
        }
        // Two items for each of the three played sets and the loose one make 7.
        EXPECT_EQ(s.manager->items().size(), 2u * kPlayed + 1);
        ASSERT_TRUE(s.loose);
        EXPECT_EQ(s.loose->Group(), 1);
        // The panel's row shows the items in the shuffled order.
        std::vector<std::string> row;
        // The scene keeps no pointer to the row, so it is reached as the parent of the loose item.
        Transform* rowTransform = s.loose->transform()->parent();
        for (int i = 0; i < rowTransform->childCount(); ++i) {
            auto* item = rowTransform->GetChild(i)->gameObject()->GetComponent<GroupedDragItemBase>();
            // Items marked unused are passed over, as the manager's own list no longer has them.
            if (item && item->Group() != DragManagerBase::NOT_USED_GROUP) row.push_back(item->ID());
        }
        EXPECT_EQ(row, panel);
        panelOrders.insert(panel);
        EXPECT_EQ(s.d.w.logs().Count(engine::LogLevel::Error), 0u);
    }
    // Three of six sets can be drawn in 6 * 5 * 4 = 120 orders, so eight seeds may repeat one now
    // and then; five different ones are enough.
    EXPECT_GT(stackOrders.size(), 4u) << "the sets and their order change from play to play";
    EXPECT_GT(panelOrders.size(), 4u);
}

TEST(GroupedDropZones, AZoneIdInTwoSetsIsAnErrorNamingTheId) {
    SceneSets sets = SixSets();
    // Set 1 already has "s1a", so an item of that ID could belong to either of two stages.
    sets.ids[4][1] = "s1a";
    GroupedScene s(sets);
    EXPECT_TRUE(s.d.w.logs().Contains(engine::LogLevel::Error, "[s1a]"));
    EXPECT_EQ(s.d.w.logs().Count(engine::LogLevel::Error), 1u);
}

TEST(GroupedDropZones, TwoZonesOfOneIdInOneSetAreAllowed) {
    SceneSets sets = SixSets();
    // Both zones lie in the same set, so an item of this ID still has just one stage.
    sets.ids[2] = {"twin", "twin"};
    GroupedScene s(sets);
    EXPECT_EQ(s.d.w.logs().Count(engine::LogLevel::Error), 0u);
}

TEST(GroupedDropZones, AStageWithoutAPlaceInTheSceneIsLoggedAndItsSetStays) {
    SceneSets sets = SixSets();
    sets.groups = {0, 0, 0, 0, 0, 0};  // three places for stage 0, none for stages 1 and 2
    GroupedScene s(sets);
    EXPECT_TRUE(s.d.w.logs().Contains(engine::LogLevel::Error, "of group 1"));
    EXPECT_TRUE(s.d.w.logs().Contains(engine::LogLevel::Error, "of group 2"));
    const auto& played = s.manager->dropZonesGroups();
    // A missing place does not take a set out of play: there are still three.
    ASSERT_EQ(played.size(), static_cast<size_t>(kPlayed));
    EXPECT_TRUE(Near(played[0]->transform()->position(), {SetPlace(0).x, SetPlace(0).y, 0}));
}

}  // namespace
}  // namespace dragtest
